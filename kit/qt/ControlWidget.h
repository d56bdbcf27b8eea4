#pragma once

#include <QPainter>
#include <QWidget>
#include <optional>
#include <string>
#include <unordered_map>

#include "kit/Controls.h"
#include "kit/qt/Repaints.h"

namespace kit::qt {

// The Qt widget of one control: placed, shown and clicked as the control says, and drawn by its
// window. A left press and release on the same control is one click; the control takes every
// mouse event, so none falls through to what lies below it.
class ControlWidget : public QWidget, public ControlPeer {
 public:
  ControlWidget(TControl& control, QWidget* parent, Repaints& repaints);
  ~ControlWidget() override;

  void Changed(Aspect aspect) override;
  TControl& Control() const { return control_; }
  bool Drawn() const { return control_.Visible; }
  // Its bounds in the window: the controls' layer lies over the whole of it, a group box
  // within it.
  QRect InWindow() const;
  // Draws the control at box, its bounds in the window, where region, what is repainted in the
  // window, covers it.
  virtual void Paint(QPainter& painter, const QRect& box, const QRegion& region) const = 0;

 protected:
  QColor Resolve(TColor color) const;
  // The height of a line of text in the widget's font.
  int LineHeight() const;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void ShowVisibility();
  void Place();
  void Repaint();

  TControl& control_;
  const ControlWidget* holder_;  // the group box it lies in, if any
  Repaints& repaints_;
  bool pressed_ = false;
  mutable std::optional<int> lineHeight_;
};

class LabelWidget : public ControlWidget {
 public:
  LabelWidget(TStaticText& label, QWidget* parent, Repaints& repaints);
  void Changed(Aspect aspect) override;
  void Paint(QPainter& painter, const QRect& box, const QRegion& region) const override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // What a paint draws, made again after a change.
  struct Look {
    QString Caption;
    QColor Background, Text;
  };
  int CaptionWidth();
  const Look& CurrentLook() const;

  TStaticText& label_;
  std::unordered_map<std::string, int> captionWidths_;  // in the widget's font
  mutable std::optional<Look> look_;
};

class GroupBoxWidget : public ControlWidget {
 public:
  using ControlWidget::ControlWidget;
  void Paint(QPainter& painter, const QRect& bounds, const QRegion& region) const override;
};

}  // namespace kit::qt

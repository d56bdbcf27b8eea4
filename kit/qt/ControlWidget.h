#pragma once

#include <QPainter>
#include <QWidget>
#include <map>
#include <optional>
#include <string>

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
  // Draws the control at box, its bounds in the window, where region, what is repainted in the
  // window, covers it.
  virtual void Paint(QPainter& painter, const QRect& box, const QRegion& region) const = 0;

 protected:
  QColor Resolve(TColor color) const;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void ShowVisibility();
  void Place();
  void Repaint();

  TControl& control_;
  Repaints& repaints_;
  bool pressed_ = false;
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
  std::map<std::string, int, std::less<>> captionWidths_;  // in the widget's font
  std::optional<int> lineHeight_;                          // of the widget's font
  mutable std::optional<Look> look_;
};

class GroupBoxWidget : public ControlWidget {
 public:
  using ControlWidget::ControlWidget;
  void Paint(QPainter& painter, const QRect& bounds, const QRegion& region) const override;
};

}  // namespace kit::qt

#pragma once

#include <QWidget>
#include <map>
#include <string>

#include "kit/Controls.h"

namespace kit::qt {

// The Qt widget of one control: placed, shown and clicked as the control says. A left press
// and release on the same control is one click; the control takes every mouse event, so none
// falls through to what lies below it.
class ControlWidget : public QWidget, public ControlPeer {
 public:
  ControlWidget(TControl& control, QWidget* parent);
  ~ControlWidget() override;

  void Changed(Aspect aspect) override;
  TControl& Control() const { return control_; }

 protected:
  QColor Resolve(TColor color) const;
  bool Drawn() const { return control_.Visible; }
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void ShowVisibility();

  TControl& control_;
  bool pressed_ = false;
};

class LabelWidget : public ControlWidget {
 public:
  LabelWidget(TStaticText& label, QWidget* parent);
  void Changed(Aspect aspect) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  int CaptionWidth();

  TStaticText& label_;
  std::map<std::string, int, std::less<>> captionWidths_;  // in the widget's font
};

class GroupBoxWidget : public ControlWidget {
 public:
  using ControlWidget::ControlWidget;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kit::qt

#pragma once

#include <QWidget>

#include "bench/floor/FloorLabel.h"

// A label drawn on a widget of its own. The window takes the clicks.
class FloorLabelWidget : public QWidget {
 public:
  FloorLabelWidget(FloorLabel& label, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const FloorLabel& label_;
  kit::DeviceGrid grid_;  // laid at the widget's size as it paints
  kit::qt::QtCanvas canvas_{*this, grid_};
};

#pragma once

#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/floor/FloorLabel.h"
#include "bench/geometry/DesignedGeometry.h"

// How a floor puts the game's labels on screen.
enum class FloorWay {
  InBox,      // a widget each, the group box's labels children of a box widget, as in the game
  OnWindow,   // a widget each, all of them children of the window, above the box's background
  OneWidget,  // no widgets: the window draws every label that a repaint touches
};

// The game's window drawn with the least Qt needs: one FloorLabel for each designed label, with
// its designed caption and colours, where a game lays it out when the window is shown, and one
// without a caption for the group box's background, all of them opaque. The template label is
// there, never drawn.
class FloorWindow : public QWidget {
 public:
  explicit FloorWindow(FloorWay way);

  FloorLabel* Label(std::string_view name) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // A label at a place in the window's client area.
  void Place(std::string_view name, const QRect& client);

  kit::TColor background_;
  kit::Repaints repaints_;
  kit::DeviceGrid grid_;  // laid at the widget's size as it paints
  kit::qt::QtCanvas canvas_{*this, grid_};
  std::unique_ptr<FloorLabel> box_;
  std::vector<std::unique_ptr<FloorLabel>> stacked_;  // bottom first
  std::map<std::string, FloorLabel*, std::less<>> labels_;
};

#pragma once

#include <QWidget>
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "bench/floor/FloorLabel.h"
#include "bench/geometry/DesignedGeometry.h"

// The game's window drawn with the least Qt needs: one FloorLabel for each designed label, with
// its designed caption and colours, where a game lays it out when the window is shown, on the
// window's and the group box's backgrounds. The template label is there, never drawn.
class FloorWindow : public QWidget {
 public:
  FloorWindow();

  FloorLabel* Label(std::string_view name) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::map<std::string, FloorLabel*, std::less<>> labels_;
  QColor background_, boxBackground_;
};

#pragma once

#include <QWidget>
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "bench/floor/FloorLabel.h"
#include "bench/geometry/DesignedGeometry.h"

// The game's window drawn with the least Qt needs: one FloorLabel for each designed label, with
// its designed caption and colours, where a game lays it out when the window is shown, and one
// without a caption for the group box's background. The template label is there, never drawn.
class FloorWindow : public QWidget {
 public:
  FloorWindow();

  FloorLabel* Label(std::string_view name) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // A label at a place in the window's client area.
  void Place(std::string_view name, const QRect& client);

  std::map<std::string, FloorLabel*, std::less<>> labels_;
  QColor background_;
  FloorLabel* box_;
};

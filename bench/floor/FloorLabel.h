#pragma once

#include <QRect>
#include <QWidget>
#include <string>

#include "kit/FrontEnd.h"
#include "kit/Repaints.h"
#include "kit/qt/Canvas.h"

// The least a label of the game needs from Qt: a background, an optional one-pixel border and
// a caption at the top, drawn on a surface through the Qt canvas that the game draws with, the
// label's own widget or the window. Each setter repaints only on a change, and only the label's
// place on the surface; a hidden label draws nothing, so that what lies below it shows, as the
// game's do.
class FloorLabel {
 public:
  FloorLabel(std::string caption, kit::TColor background, kit::TColor text, bool bordered,
             bool centered);

  // Where it is drawn: on its own widget, which then takes its bounds, or straight on the
  // window, which draws it among others and is asked for repaints through repaints.
  void DrawOnWidget(QWidget* widget);
  void DrawOnWindow(QWidget* window, kit::Repaints& repaints);
  // Its bounds in the window's client area, and in its surface.
  void Place(const QRect& client);
  const QRect& Client() const { return client_; }
  QRect OnSurface() const;
  bool DrawsOn(const QWidget* surface) const { return surface_ == surface; }

  const std::string& Caption() const { return caption_; }
  kit::TColor Background() const { return background_; }
  kit::TColor TextColor() const { return text_; }
  bool Drawn() const { return drawn_; }
  void SetCaption(const std::string& caption);
  void SetBackground(kit::TColor color);
  void SetTextColor(kit::TColor color);
  void SetDrawn(bool drawn);

  // Where region, what the surface repaints, covers it.
  void Paint(kit::qt::QtCanvas& canvas, const QRegion& region) const;

 private:
  void Repaint();

  std::string caption_;
  kit::TColor background_, text_;
  bool bordered_, centered_, drawn_ = true;
  QWidget* surface_ = nullptr;
  bool ownWidget_ = false;
  kit::Repaints* repaints_ = nullptr;
  QRect client_;
};

#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QWidget>

#include "kit/qt/Repaints.h"

// The least a label of the game needs from Qt: a background, an optional one-pixel border and
// a caption at the top, drawn on a surface, the label's own widget or the window. Each setter
// repaints only on a change, and only the label's place on the surface; a hidden label draws
// nothing, so that what lies below it shows, as the game's do.
class FloorLabel {
 public:
  FloorLabel(QString caption, QColor background, QColor text, bool bordered, bool centered);

  // Where it is drawn: on its own widget, which then takes its bounds, or straight on the
  // window, which draws it among others and is asked for repaints through repaints.
  void DrawOnWidget(QWidget* widget);
  void DrawOnWindow(QWidget* window, kit::qt::Repaints& repaints);
  // Its bounds in the window's client area, and in its surface.
  void Place(const QRect& client);
  const QRect& Client() const { return client_; }
  QRect OnSurface() const;
  bool DrawsOn(const QWidget* surface) const { return surface_ == surface; }

  const QString& Caption() const { return caption_; }
  const QColor& Background() const { return background_; }
  const QColor& TextColor() const { return text_; }
  bool Drawn() const { return drawn_; }
  void SetCaption(const QString& caption);
  void SetBackground(const QColor& color);
  void SetTextColor(const QColor& color);
  void SetDrawn(bool drawn);

  // Where region, what the surface repaints, covers it.
  void Paint(QPainter& painter, const QRegion& region) const;

 private:
  void Repaint();

  QString caption_;
  QColor background_, text_;
  bool bordered_, centered_, drawn_ = true;
  QWidget* surface_ = nullptr;
  bool ownWidget_ = false;
  kit::qt::Repaints* repaints_ = nullptr;
  QRect client_;
};

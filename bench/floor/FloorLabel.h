#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// The least a label of the game needs from Qt: a background, an optional one-pixel border and
// a caption at the top. Each setter repaints only on a change; a hidden label stays a widget
// and draws nothing, as the game's do.
class FloorLabel : public QWidget {
 public:
  FloorLabel(QString caption, QColor background, QColor text, bool bordered, bool centered,
             QWidget* parent);

  const QString& Caption() const { return caption_; }
  const QColor& Background() const { return background_; }
  const QColor& TextColor() const { return text_; }
  void SetCaption(const QString& caption);
  void SetBackground(const QColor& color);
  void SetTextColor(const QColor& color);
  void SetDrawn(bool drawn);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  QColor background_, text_;
  bool bordered_, centered_, drawn_ = true;
};

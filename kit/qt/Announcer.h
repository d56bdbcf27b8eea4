#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <functional>

namespace kit::qt {

// How a window tells a screen reader something without the focus moving: a status bar that is
// not drawn, holding one notification whose name is the last message. A screen reader speaks a
// notification when it shows, and Orca leaves out the word "notification" for one in a status
// bar. The two exist only once a screen reader has asked for them or a message is told.
class Announcer {
 public:
  explicit Announcer(QWidget& window);
  ~Announcer();
  Announcer(const Announcer&) = delete;
  Announcer& operator=(const Announcer&) = delete;

  QAccessibleInterface* StatusBar() const;
  void Announce(const QString& message);
  // How far a screen reader has got with the last message: it reads the notification's name as
  // the event comes in, and its description as it makes its words, once it gets to the event.
  enum class Progress { Told, Received, Heard };
  Progress LastMessage() const { return progress_; }
  void OnProgress(std::function<void(Progress)> progress) { onProgress_ = std::move(progress); }

 private:
  class Item;
  class StatusBarItem;
  class NotificationItem;
  void Reached(Progress progress);

  QWidget& window_;
  QAccessibleInterface* statusBar_;
  QAccessibleInterface* notification_;
  QAccessible::Id ids_[2];
  QString message_;
  Progress progress_ = Progress::Heard;  // nothing told yet
  std::function<void(Progress)> onProgress_;
};

}  // namespace kit::qt

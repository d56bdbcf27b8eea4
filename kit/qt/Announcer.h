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
  // Whether the screen reader has yet to fetch the last message; read runs once it has.
  bool Unread() const { return unread_; }
  void WhenRead(std::function<void()> read) { whenRead_ = std::move(read); }

 private:
  class Item;
  class StatusBarItem;
  class NotificationItem;
  QString Fetch();

  QWidget& window_;
  QAccessibleInterface* statusBar_;
  QAccessibleInterface* notification_;
  QAccessible::Id ids_[2];
  QString message_;
  bool unread_ = false;
  std::function<void()> whenRead_;
};

}  // namespace kit::qt

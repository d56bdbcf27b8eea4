#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

#include "kit/qt/WidgetlessItem.h"

namespace kit::qt {

// How a window tells a screen reader something without the focus moving.
//
// From Qt 6.8 on, through Qt's own announcement, which carries the words to the screen reader.
// Before, through a status bar that is not drawn, holding one notification whose name is the
// last message: a screen reader speaks a notification when it shows, and Orca leaves out the
// word "notification" for one in a status bar: it reads the notification's name as the event
// comes in, and its description as it makes its words, which the program's last words learn.
class Announcer {
 public:
  explicit Announcer(QWidget& window);
  ~Announcer();
  Announcer(const Announcer&) = delete;
  Announcer& operator=(const Announcer&) = delete;

  // The status bar that the messages appear in, last in the window's tree; none where Qt
  // announces them itself, and none once the announcer is on its way out.
  QAccessibleInterface* StatusBar() const;
  void Announce(const QString& message);

 private:
  QWidget& window_;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  class Item;
  class StatusBarItem;
  class NotificationItem;

  QAccessibleInterface* statusBar_;
  QAccessibleInterface* notification_;
  QAccessible::Id ids_[2];
  QString message_;
#endif
};

}  // namespace kit::qt

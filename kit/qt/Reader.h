#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <vector>

#include "kit/AccessibleTree.h"
#include "kit/DeviceGrid.h"

namespace kit::qt {

// A window's objects as Qt's accessibility hands them to a screen reader: the window's own
// widget, and one item without a widget for each other object of the form's tree, made as a
// reader first comes to it; the program's messages said without the focus moving.
//
// From Qt 6.8 on a message is Qt's own announcement, which carries the words to the screen
// reader. Before, it is the name of a notification in a status bar that is never drawn, last in
// the window: a screen reader speaks a notification when it shows, and Orca leaves out the word
// "notification" for one in a status bar; it reads the notification's name as the event comes
// in, and its description as it makes its words, which the program's last words learn.
class QtReader {
 public:
  // The window's objects lie on the screen where its grid puts them.
  QtReader(QWidget& window, const AccessibleTree& tree, Host& host, const DeviceGrid& grid);
  ~QtReader();
  QtReader(const QtReader&) = delete;
  QtReader& operator=(const QtReader&) = delete;

  // The window's own item, as Qt's factory of accessibles asks for it.
  QAccessibleInterface* NewWindowItem();

  // An object's item; the window's is its widget's. None once the window is on its way out.
  QAccessibleInterface* Item(int object);
  // Lets a screen reader announce an object's new name, and follow the focus and the selection
  // from one object to another (None: none).
  void NameChanged(int object);
  void FocusChanged(int was, int object);
  void SelectionChanged(int was, int object);
  void Announce(const QString& message);

 private:
  class ObjectItem;
  class WindowItem;
  class StatusBarItem;
  class NotificationItem;

  void Tell(int object, QAccessible::Event what);
  void TellState(int object, void (*set)(QAccessible::State&));
  // What the window holds beyond the form's objects: the status bar, where there is one.
  QAccessibleInterface* StatusBar() const;
  // The index of child among holder's, or -1; the item holder's child at a point of the screen.
  int IndexAmong(int holder, const QAccessibleInterface* child);
  QAccessibleInterface* ChildAt(int holder, int x, int y);
  // Client pixels on the screen's own, where a screen reader asks: the window's device pixels from
  // its corner on the screen.
  QRect OnScreen(const Rect& bounds) const;
  QPoint Origin() const;

  QWidget& window_;
  const AccessibleTree& tree_;
  Host& host_;
  const DeviceGrid& grid_;
  WindowItem* windowItem_ = nullptr;
  bool closing_ = false;
  std::vector<ObjectItem*> items_;                     // by object
  std::vector<std::pair<int, QAccessible::Id>> made_;  // with how deep each lies
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  QAccessibleInterface* statusBar_;
  QAccessibleInterface* notification_;
  QAccessible::Id ids_[2];
  QString message_;
#endif
};

}  // namespace kit::qt

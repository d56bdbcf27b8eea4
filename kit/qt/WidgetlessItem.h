#pragma once

#include <QAccessible>
#include <QWidget>

namespace kit::qt {

// An accessible of a window with no widget of its own: a control that the window draws, or what
// its announcements appear in. It holds nothing and shows no text unless it says otherwise.
class WidgetlessItem : public QAccessibleInterface {
 public:
  explicit WidgetlessItem(QWidget& window) : window_(window) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return window_.windowHandle(); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text) const override { return {}; }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }

 protected:
  QWidget& window_;
};

}  // namespace kit::qt

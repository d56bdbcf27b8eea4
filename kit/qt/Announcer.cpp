#include "kit/qt/Announcer.h"

#include "kit/Application.h"

namespace kit::qt {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

Announcer::Announcer(QWidget& window) : window_(window) {}

Announcer::~Announcer() = default;

QAccessibleInterface* Announcer::StatusBar() const { return nullptr; }

void Announcer::Announce(const QString& message) {
  QAccessibleAnnouncementEvent said(&window_, message);
  QAccessible::updateAccessibility(&said);
}

#else

// Never drawn, never hit, no focus.
class Announcer::Item : public WidgetlessItem {
 public:
  explicit Item(Announcer& owner) : WidgetlessItem(owner.window_), owner_(owner) {}

  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = true;
    state.offscreen = true;
    return state;
  }

 protected:
  Announcer& owner_;
};

class Announcer::StatusBarItem : public Item {
 public:
  using Item::Item;

  QAccessible::Role role() const override { return QAccessible::StatusBar; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(&owner_.window_);
  }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? owner_.notification_ : nullptr;
  }
  int childCount() const override { return owner_.notification_ ? 1 : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child == owner_.notification_ ? 0 : -1;
  }
};

class Announcer::NotificationItem : public Item {
  using Progress = LastWords::Progress;

 public:
  using Item::Item;

  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessibleInterface* parent() const override { return owner_.statusBar_; }
  QString text(QAccessible::Text t) const override {
    if (Application && t == QAccessible::Name) Application->Ending().Reached(Progress::Received);
    if (Application && t == QAccessible::Description)
      Application->Ending().Reached(Progress::Heard);
    return t == QAccessible::Name ? owner_.message_ : QString();
  }
};

Announcer::Announcer(QWidget& window)
    : window_(window),
      statusBar_(new StatusBarItem(*this)),
      notification_(new NotificationItem(*this)),
      ids_{QAccessible::registerAccessibleInterface(statusBar_),
           QAccessible::registerAccessibleInterface(notification_)} {}

// A child before its parent, and each out of its parent's sight before it goes: Qt may tell a
// screen reader of an item on its way out, and the screen reader ask the item for its family.
Announcer::~Announcer() {
  notification_ = nullptr;
  QAccessible::deleteAccessibleInterface(ids_[1]);
  statusBar_ = nullptr;
  QAccessible::deleteAccessibleInterface(ids_[0]);
}

QAccessibleInterface* Announcer::StatusBar() const { return statusBar_; }

// The new name first, so that no screen reader speaks the name it remembers; then the
// notification shows, which is what a screen reader speaks.
void Announcer::Announce(const QString& message) {
  message_ = message;
  QAccessibleEvent renamed(notification_, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
  QAccessibleEvent shown(notification_, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

#endif

}  // namespace kit::qt

/*
 * Answers Qt's accessibility queries from the form's tree and passes changes of the tree on as Qt
 * events. WindowItem stands for the widget and leads to the objects, whose items QtReader::Item
 * makes on demand and keeps by object number. The items hold no state of the form: each query
 * reads the tree afresh, so the tree has to be up to date before an event is sent about it. Events
 * go out through Tell and TellState, and messages through Announce, which has one form from Qt 6.8
 * on and another before. Once closing_ is set, Item gives nothing more, which lets the destructor
 * take the items apart.
 */
#include "kit/qt/Reader.h"

#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <algorithm>
#include <cmath>
#include <functional>

#include "kit/LastWords.h"
#include "kit/qt/Canvas.h"

namespace kit::qt {
namespace {

// An item of a window with no widget of its own: an object that the window draws, or what its
// announcements appear in. It holds nothing and shows no text unless it says otherwise.
class Widgetless : public QAccessibleInterface {
 public:
  explicit Widgetless(QWidget& window) : window_(window) {}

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

// Qt's role for each of the core's, in the order of Role.
constexpr QAccessible::Role QtRoles[] = {QAccessible::Window, QAccessible::Grouping,
                                         QAccessible::Button, QAccessible::StaticText,
                                         QAccessible::ProgressBar};

}  // namespace

// One object of the form's tree; a meter's value is its parts shown.
class QtReader::ObjectItem : public Widgetless,
                             public QAccessibleActionInterface,
                             public QAccessibleValueInterface {
 public:
  ObjectItem(QtReader& reader, int object)
      : Widgetless(reader.window_), reader_(reader), object_(object) {}

  // For an object directly in the window this is the widget's own item, since Item sends the
  // window's number on to Qt.
  QAccessibleInterface* parent() const override { return reader_.Item(Tree().ParentOf(object_)); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<int>& children = Tree().ChildrenOf(object_);
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return reader_.Item(children[static_cast<std::size_t>(index)]);
  }
  int childCount() const override { return static_cast<int>(Tree().ChildrenOf(object_).size()); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return reader_.IndexAmong(object_, child);
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    return reader_.ChildAt(object_, x, y);
  }
  QString text(QAccessible::Text t) const override {
    // Requests for a description, help or a value as text get an empty string.
    return t == QAccessible::Name ? QString::fromStdString(Tree().NameOf(object_)) : QString();
  }
  QRect rect() const override { return reader_.OnScreen(Tree().BoundsOf(object_)); }
  QAccessible::Role role() const override {
    // The core's role is the index into QtRoles, so a role added to the core needs its entry there
    // at the same position.
    return QtRoles[static_cast<int>(Tree().RoleOf(object_))];
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !Tree().ShownOf(object_);
    state.focusable = Tree().Pressable(object_);
    state.focused = Tree().Focused() == object_;
    state.selected = Tree().Selected() == object_;
    return state;
  }
  // The result is a bare pointer that Qt casts back to the interface it asked for. Each cast must
  // therefore name that base: with several bases, this itself has a different address. Only a
  // meter offers a value, while actions are offered for each object, with an empty list where it
  // cannot be pressed.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    if (type == QAccessible::ValueInterface && Tree().RoleOf(object_) == Role::Meter) {
      return static_cast<QAccessibleValueInterface*>(this);
    }
    return nullptr;
  }

  QVariant currentValue() const override { return Tree().ValueOf(object_); }
  // A meter can be read but not set from outside.
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return Tree().MostOf(object_); }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

  QStringList actionNames() const override {
    return Tree().Pressable(object_) ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& actionName) override {
    if (actionName == pressAction()) Tree().Press(object_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  const AccessibleTree& Tree() const { return reader_.tree_; }

  QtReader& reader_;
  const int object_;
};

// The window's own widget, named by its title, holding the form's objects and, last, the status
// bar that its announcements appear in, where there is one. Qt keeps it as long as the widget,
// which outlives the reader: from then on it holds nothing.
class QtReader::WindowItem : public QAccessibleWidget {
 public:
  WindowItem(QWidget& window, QtReader& reader)
      : QAccessibleWidget(&window, QAccessible::Window), reader_(&reader) {}
  // The destructor of the reader calls this, since Qt may still ask the item afterwards. The
  // methods here test reader_ before they use it.
  void Disconnect() { reader_ = nullptr; }

  // Each time a screen reader asks, the program's last words learn that one is still at work.
  QAccessible::State state() const override {
    if (reader_) reader_->host_.Ending().Asked();
    return QAccessibleWidget::state();
  }
  // The status bar comes after the objects: with five objects it is child 5 and the count is 6.
  int childCount() const override {
    return reader_ ? Objects() + (reader_->StatusBar() ? 1 : 0) : 0;
  }
  QAccessibleInterface* child(int index) const override {
    if (!reader_ || index < 0) return nullptr;
    // Where there is no status bar this index is one past the end, and the null that StatusBar
    // returns is the right answer.
    if (index == Objects()) return reader_->StatusBar();
    const std::vector<int>& children = reader_->tree_.ChildrenOf(AccessibleTree::Window);
    if (index >= static_cast<int>(children.size())) return nullptr;
    return reader_->Item(children[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!reader_ || !child) return -1;
    // A null child was turned away above, so it cannot match a status bar that is null.
    if (child == reader_->StatusBar()) return Objects();
    return reader_->IndexAmong(AccessibleTree::Window, child);
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    return reader_ ? reader_->ChildAt(AccessibleTree::Window, x, y) : nullptr;
  }
  QRect rect() const override {
    return reader_ ? reader_->OnScreen(reader_->tree_.BoundsOf(AccessibleTree::Window))
                   : QAccessibleWidget::rect();
  }

 private:
  int Objects() const {
    return static_cast<int>(reader_->tree_.ChildrenOf(AccessibleTree::Window).size());
  }

  QtReader* reader_;
};

QAccessibleInterface* QtReader::NewWindowItem() {
  // A new item would point to a reader that is being destroyed.
  if (closing_) return nullptr;
  // Qt owns the item; the pointer is kept only to disconnect it later.
  windowItem_ = new WindowItem(window_, *this);
  return windowItem_;
}

// Gives the same item for an object each time, which IndexAmong relies on when it compares
// pointers.
QAccessibleInterface* QtReader::Item(int object) {
  if (closing_ || object == AccessibleTree::None) return nullptr;
  // Qt keeps one accessible for each widget and calls the factory, and so NewWindowItem, when it
  // has none yet. Making a WindowItem here would leave the window with two.
  if (object == AccessibleTree::Window) return QAccessible::queryAccessibleInterface(&window_);
  const AccessibleTree& tree = tree_;
  // The table gets its size once, on first use, so the tree must hold all its objects by then: an
  // object's number is its index here.
  if (items_.empty()) items_.assign(static_cast<std::size_t>(tree.Count()), nullptr);
  ObjectItem*& item = items_[static_cast<std::size_t>(object)];
  if (!item) {
    item = new ObjectItem(*this, object);
    // Counts the steps up to the root: 1 for an object directly in the window, 2 for one inside
    // that. The destructor sorts by this to delete children before their parents.
    int depth = 0;
    for (int up = tree.ParentOf(object); up != AccessibleTree::None; up = tree.ParentOf(up)) {
      ++depth;
    }
    // Registering hands the item over to Qt, so it is deleted through the id and not with delete.
    made_.emplace_back(depth, QAccessible::registerAccessibleInterface(item));
  }
  return item;
}

int QtReader::IndexAmong(int holder, const QAccessibleInterface* child) {
  if (!child) return -1;
  const std::vector<int>& children = tree_.ChildrenOf(holder);
  for (std::size_t i = 0; i < children.size(); ++i) {
    // Item makes the siblings it passes if they do not exist yet, so a search can fill part of the
    // table.
    if (Item(children[i]) == child) return static_cast<int>(i);
  }
  return -1;
}

QAccessibleInterface* QtReader::ChildAt(int holder, int x, int y) {
  const QPoint origin = Origin();
  // The point comes in the screen's device pixels. Taking off the window's corner leaves device
  // pixels within the window, which the grid turns into a client column and row.
  const int column = grid_.X().ClientAt(x - origin.x()), row = grid_.Y().ClientAt(y - origin.y());
  return Item(tree_.ChildAt(holder, column, row));
}

QPoint QtReader::Origin() const {
  // mapToGlobal answers in Qt's scaled pixels, so the corner is multiplied up to device pixels. At
  // a scale of 1.5 a corner at (101, 40) becomes (151.5, 60), rounded to (152, 60).
  const QPointF corner = QPointF(window_.mapToGlobal(QPoint(0, 0))) * grid_.Scale();
  return {static_cast<int>(std::lround(corner.x())), static_cast<int>(std::lround(corner.y()))};
}

QRect QtReader::OnScreen(const Rect& bounds) const {
  return ToQRect(grid_.ToDevice(bounds)).translated(Origin());
}

// Without a screen reader there is nobody to tell, and even an event that goes nowhere makes Qt
// build the accessible.
void QtReader::Tell(int object, QAccessible::Event what) {
  if (!QAccessible::isActive() || !window_.isVisible()) return;
  // None has no item, and neither has an object once the reader is closing, so callers need not
  // test for either.
  if (QAccessibleInterface* item = Item(object)) {
    QAccessibleEvent event(item, what);
    QAccessible::updateAccessibility(&event);
  }
}

// The state in the event marks which flags have changed, not their new values. That is why the
// object that loses the focus or the selection and the one that gains it are both told with the
// same flag set to true; the new value comes from the item's state.
void QtReader::TellState(int object, void (*set)(QAccessible::State&)) {
  if (!QAccessible::isActive() || !window_.isVisible()) return;
  if (QAccessibleInterface* item = Item(object)) {
    QAccessible::State changed;
    set(changed);
    QAccessibleStateChangeEvent event(item, changed);
    QAccessible::updateAccessibility(&event);
  }
}

void QtReader::NameChanged(int object) { Tell(object, QAccessible::NameChanged); }

// The window itself has the focus where no object of it has.
void QtReader::FocusChanged(int was, int object) {
  TellState(was, [](QAccessible::State& s) { s.focused = true; });
  TellState(object, [](QAccessible::State& s) { s.focused = true; });
  Tell(object == AccessibleTree::None ? AccessibleTree::Window : object, QAccessible::Focus);
}

void QtReader::SelectionChanged(int was, int object) {
  TellState(was, [](QAccessible::State& s) { s.selected = true; });
  TellState(object, [](QAccessible::State& s) { s.selected = true; });
  // Unlike the focus, a selection that ends does not fall back to the window.
  if (object != AccessibleTree::None) Tell(object, QAccessible::Selection);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

QtReader::QtReader(QWidget& window, const AccessibleTree& tree, Host& host, const DeviceGrid& grid)
    : window_(window), tree_(tree), host_(host), grid_(grid) {}

// With no status bar, the window's item counts and finds only the form's objects.
QAccessibleInterface* QtReader::StatusBar() const { return nullptr; }

void QtReader::Announce(const QString& message) {
  QAccessibleAnnouncementEvent said(&window_, message);
  QAccessible::updateAccessibility(&said);
}

#else

// Never drawn, never hit, no focus.
class QtReader::StatusBarItem : public Widgetless {
 public:
  explicit StatusBarItem(QtReader& owner) : Widgetless(owner.window_), owner_(owner) {}

  QAccessible::State state() const override { return Unseen(); }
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

  // Shared with the notification, so that neither is taken for something on the screen.
  static QAccessible::State Unseen() {
    QAccessible::State state;
    state.invisible = true;
    state.offscreen = true;
    return state;
  }

 private:
  QtReader& owner_;
};

// The item whose name is the latest message. The words are fetched, not sent: Announce stores them
// and raises events, and text hands them out when a screen reader asks.
class QtReader::NotificationItem : public Widgetless {
  using Progress = LastWords::Progress;

 public:
  explicit NotificationItem(QtReader& owner) : Widgetless(owner.window_), owner_(owner) {}

  QAccessible::State state() const override { return StatusBarItem::Unseen(); }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessibleInterface* parent() const override { return owner_.statusBar_; }
  QString text(QAccessible::Text t) const override {
    LastWords& ending = owner_.host_.Ending();
    if (t == QAccessible::Name) ending.Reached(Progress::Received);
    // The description itself stays empty; being asked for it is what counts as progress.
    if (t == QAccessible::Description) ending.Reached(Progress::Heard);
    return t == QAccessible::Name ? owner_.message_ : QString();
  }

 private:
  QtReader& owner_;
};

// The order of the members matters here: window_ is bound before the two items that take it from
// the reader, and both items exist before they are registered. The first id is the status bar's
// and the second the notification's, as the destructor expects.
QtReader::QtReader(QWidget& window, const AccessibleTree& tree, Host& host, const DeviceGrid& grid)
    : window_(window),
      tree_(tree),
      host_(host),
      grid_(grid),
      statusBar_(new StatusBarItem(*this)),
      notification_(new NotificationItem(*this)),
      ids_{QAccessible::registerAccessibleInterface(statusBar_),
           QAccessible::registerAccessibleInterface(notification_)} {}

QAccessibleInterface* QtReader::StatusBar() const { return closing_ ? nullptr : statusBar_; }

// The new name first, so that no screen reader speaks the name it remembers; then the
// notification shows, which is what a screen reader speaks.
void QtReader::Announce(const QString& message) {
  // Stored before the events, because a screen reader may ask for the name while an event is being
  // delivered.
  message_ = message;
  QAccessibleEvent renamed(notification_, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
  QAccessibleEvent shown(notification_, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

#endif

// The items go with the window, each out of its parent's sight first and a child before its
// parent: Qt may tell a screen reader of an item on its way out, and the screen reader ask it
// for its family.
QtReader::~QtReader() {
  // From here on Item and StatusBar return null, so an item that is asked for its parent, its
  // children or its place gets no pointer to one already deleted.
  closing_ = true;
  if (windowItem_) windowItem_->Disconnect();
  items_.clear();
  // Pairs compare by depth first, so depths 1, 3 and 2 are deleted as 3, 2 and 1.
  std::stable_sort(made_.begin(), made_.end(), std::greater<>());
  for (const auto& [depth, id] : made_) QAccessible::deleteAccessibleInterface(id);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  // Cleared before the deletion, so that the status bar already reports no child while the
  // notification goes. The status bar then goes the same way.
  notification_ = nullptr;
  QAccessible::deleteAccessibleInterface(ids_[1]);
  statusBar_ = nullptr;
  QAccessible::deleteAccessibleInterface(ids_[0]);
#endif
}

}  // namespace kit::qt

// What the window tells a screen reader, as Qt hands it on to one: the words of each message,
// nothing changed on screen, the End left to be heard, and a window that goes cleanly after.
#include <QAccessible>
#include <set>
#include <vector>

#include "tests/qt/QtGameFixture.h"

namespace {

// The two ways the words go out, by Qt's release. From 6.8 on, Qt's own announcement event from
// the window carries them, and Qt hands it to the test. Before, the window's last accessible
// child is a status bar that is never drawn, holding a notification whose name is the message;
// a screen reader reads its name as the event comes in and its description as it makes its
// words (and Qt raises no events without a bus, so those are tested end to end). This is the one
// place where the tests tell the two apart.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
std::vector<QString> heard;
void Hear(QAccessibleEvent* event) {
  if (event->type() == QAccessible::Announcement) {
    heard.push_back(static_cast<QAccessibleAnnouncementEvent*>(event)->message());
  }
}
void Listen() {
  heard.clear();
  QAccessible::installUpdateHandler(Hear);
}
QString LastHeard(QWidget&) { return heard.empty() ? QString() : heard.back(); }
void TakeUp(QWidget&) {}  // the event held all there is to take
int ItemsBeyondTheWidgets() { return 0; }
#else
void Listen() {}
QAccessibleInterface* Notification(QWidget& window) {
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window);
  return frame->child(frame->childCount() - 1)->child(0);
}
QString LastHeard(QWidget& window) { return Notification(window)->text(QAccessible::Name); }
void TakeUp(QWidget& window) {
  LastHeard(window);
  Notification(window)->text(QAccessible::Description);
}
int ItemsBeyondTheWidgets() { return 1; }
#endif

// A screen reader listens; Qt's offscreen platform has no accessibility bus to say so.
class ListenedPlatform : public kit::qt::QtPlatform {
 public:
  using QtPlatform::QtPlatform;
  bool ScreenReaderListens() const override { return true; }
};

class AnnouncementTest : public testing_support::QtGameFixtureOn<ListenedPlatform> {
 protected:
  AnnouncementTest() { Listen(); }
  ~AnnouncementTest() override { QAccessible::installUpdateHandler(nullptr); }

  void PlaceBottom(int column, rules::CellCode code) {
    Form1->Game.Board[column][0] = code;
    Form1->Game.CellIndex = 0;
    Form1->RenderBoard();
  }
};

TEST_F(AnnouncementTest, EachMessageReachesTheScreenReaderWithItsWords) {
  PlaceBottom(3, 9);  // "T"
  ClickAt({185, 142});
  EXPECT_EQ(LastHeard(*window), "Column 3, T, score 1500");
  PressKey(Qt::Key_Left);
  EXPECT_TRUE(LastHeard(*window).startsWith("Column 2, ")) << LastHeard(*window).toStdString();
}

// A screen reader reads the window as a sighted player does: the group box holds every control
// drawn inside its frame, top to bottom and left to right by their places.
TEST_F(AnnouncementTest,
       TheWindowHoldsItsControlsInReadingOrderAndNothingThatCouldBeDrawnOrFocused) {
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window);
  const int widgets = 1;  // the group box, which frames every other control
  ASSERT_EQ(frame->childCount(), widgets + ItemsBeyondTheWidgets());
  QAccessibleInterface* group = frame->child(0);
  EXPECT_EQ(group->role(), QAccessible::Grouping);
  EXPECT_EQ(group->text(QAccessible::Name).toStdString(), "Quandrela") << "its caption's words";
  EXPECT_EQ(group->parent(), frame);
  EXPECT_EQ(frame->indexOfChild(group), 0);
  const QPoint origin = window->mapToGlobal(QPoint(0, 0));
  const int segments = static_cast<int>(Form1->Controls.Segments.size());
  ASSERT_EQ(group->childCount(), static_cast<int>(Form1->Components().size()) - 2 - segments + 1)
      << "every label: all that the form owns but the group box and the timer, the countdown's "
         "segments one meter";
  QPoint last(-1, -1);
  std::set<QAccessibleInterface*> seen;
  for (int i = 0; i < group->childCount(); ++i) {
    QAccessibleInterface* item = group->child(i);
    const QPoint at = item->rect().topLeft() - origin;
    EXPECT_TRUE(at.y() > last.y() || (at.y() == last.y() && at.x() > last.x()))
        << item->text(QAccessible::Name).toStdString() << " at " << at.x() << ", " << at.y()
        << " read after " << last.x() << ", " << last.y();
    last = at;
    EXPECT_EQ(item->parent(), group);
    EXPECT_EQ(group->indexOfChild(item), i);
    EXPECT_TRUE(seen.insert(item).second);
  }
  for (int i = widgets; i < frame->childCount(); ++i) {
    QAccessibleInterface* bar = frame->child(i);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    EXPECT_EQ(bar->parent(), frame);
    EXPECT_EQ(frame->indexOfChild(bar), i);
    ASSERT_EQ(bar->childCount(), 1);
    QAccessibleInterface* notification = bar->child(0);
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    EXPECT_EQ(notification->parent(), bar);
    EXPECT_EQ(bar->indexOfChild(notification), 0);
    for (QAccessibleInterface* item : {bar, notification}) {
      EXPECT_TRUE(item->state().invisible && item->state().offscreen);
      EXPECT_FALSE(item->state().focusable);
      EXPECT_TRUE(item->rect().isEmpty());
    }
  }
}

TEST_F(AnnouncementTest, AMessageChangesNothingOnScreenAndLeavesTheFocusWhereItWas) {
  const QImage before = Shot();
  Form1->Announce("Column 3");
  QApplication::processEvents();
  EXPECT_EQ(Shot(), before);
  EXPECT_EQ(QApplication::focusWidget(), window);
  EXPECT_EQ(LastHeard(*window), "Column 3");
}

// The End comes while the loop runs, as in play.
TEST_F(AnnouncementTest, AnEndIsLeftToBeHeardBeforeTheLoopEnds) {
  PlaceBottom(0, 14);
  QString takenUp;
  QTimer::singleShot(0, [this] { ClickAt({101, 142}); });
  QTimer::singleShot(50, [&] {  // as a screen reader comes to it
    takenUp = LastHeard(*window);
    TakeUp(*window);
  });
  platform.RunLoop();
  EXPECT_TRUE(kit::Application->Terminated());
  EXPECT_EQ(takenUp, "Column 0, End") << "the loop ran on until the screen reader had taken it up";
}

// A screen reader still at the window's earlier events keeps asking the window things before it
// comes to the End: the loop runs on while it asks, yet ends although it never stops.
TEST_F(AnnouncementTest, AnEndWaitsOnWhileAScreenReaderAsksTheWindowButNotForever) {
  PlaceBottom(0, 14);
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window);
  QObject scope;  // the timers go with the test
  QTimer asking;
  QObject::connect(&asking, &QTimer::timeout, [frame] { (void)frame->state(); });
  bool ranOn = false;
  QTimer::singleShot(0, &scope, [&] {
    ClickAt({101, 142});
    asking.start(50);
  });
  QTimer::singleShot(1000, &scope, [&] { ranOn = true; });
  platform.RunLoop();
  EXPECT_TRUE(kit::Application->Terminated());
  EXPECT_TRUE(ranOn) << "the loop ended while the screen reader was still asking";
}

TEST_F(AnnouncementTest, AnEndNobodyHearsStillEndsTheLoop) {
  PlaceBottom(0, 14);
  QTimer::singleShot(0, [this] { ClickAt({101, 142}); });
  platform.RunLoop();
  EXPECT_TRUE(kit::Application->Terminated());
}

// As a screen reader's bridge may do for any event, Qt 6.11's among them as an accessible goes:
// ask the event's accessible for its family, each of its forebears with all their children.
void AskChildren(QAccessibleInterface* item) {
  for (int i = 0; i < item->childCount(); ++i) {
    if (QAccessibleInterface* child = item->child(i)) (void)child->role();
  }
}
void AskFamily(QAccessibleEvent* event) {
  QAccessibleInterface* item = event->accessibleInterface();
  if (!item) return;
  AskChildren(item);
  for (QAccessibleInterface* up = item->parent(); up; up = up->parent()) AskChildren(up);
}

TEST_F(AnnouncementTest, AWindowThatGoesAfterAMessageLeavesNoItemWithAFamilyGone) {
  Form1->Announce("Column 0, End");
  QAccessible::installUpdateHandler(AskFamily);
  Form1->Attach(nullptr);
  window = nullptr;
}

// A magnifier and a screen reader follow the keyboard's focus and the choice, which their objects'
// states hold (their events are proved on the accessibility bus, end to end).
TEST_F(AnnouncementTest, TheFocusAndTheChoiceAreHeldInTheirObjectsStates) {
  const kit::AccessibleTree& tree = Form1->Reader();
  PlaceBottom(3, 9);  // "T"
  ClickAt({185, 142});
  PressKey(Qt::Key_Tab);
  const auto item = [&](const kit::TControl& control) {
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window);
    QAccessibleInterface* group = frame->child(0);
    const int index = tree.IndexOf(tree.NumberOf(control));
    return group->child(index);
  };
  QAccessibleInterface* chosen = item(*Form1->CellLabels[3]);
  QAccessibleInterface* score = item(*Form1->StaticText48);
  EXPECT_TRUE(chosen->state().selected);
  EXPECT_FALSE(chosen->state().focused);
  EXPECT_TRUE(score->state().focused && score->state().focusable);
  PressKey(Qt::Key_Left);
  EXPECT_FALSE(chosen->state().selected) << "the choice moved on";
  EXPECT_TRUE(item(*Form1->CellLabels[2])->state().selected);
}

}  // namespace

// What the window tells a screen reader, as its accessibility interfaces show it: a status bar
// that is never drawn, holding a notification named by the last message; nothing else changes.
// (Qt raises no accessibility events without a bus, so the events are tested end to end.)
#include <QAccessible>

#include "tests/qt/QtGameFixture.h"

namespace {

// A screen reader listens; Qt's offscreen platform has no accessibility bus to say so.
class ListenedPlatform : public kit::qt::QtPlatform {
 public:
  using QtPlatform::QtPlatform;
  bool ScreenReaderListens() const override { return true; }
};

class AnnouncementTest : public testing_support::QtGameFixtureOn<ListenedPlatform> {
 protected:
  AnnouncementTest() { frame = QAccessible::queryAccessibleInterface(window); }

  QAccessibleInterface* StatusBar() { return frame->child(frame->childCount() - 1); }
  QAccessibleInterface* Notification() { return StatusBar()->child(0); }
  void PlaceBottom(int column, rules::CellCode code) {
    Form1->Game.Board[column][0] = code;
    Form1->Game.CellIndex = 0;
    Form1->RenderBoard();
  }

  QAccessibleInterface* frame = nullptr;
};

TEST_F(AnnouncementTest, TheFramesLastChildIsAStatusBarNeverDrawnHoldingOneNotification) {
  const int widgets =
      static_cast<int>(window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size());
  ASSERT_EQ(frame->childCount(), widgets + 1);
  QAccessibleInterface* bar = StatusBar();
  EXPECT_EQ(bar->role(), QAccessible::StatusBar);
  EXPECT_EQ(bar->parent(), frame);
  EXPECT_EQ(frame->indexOfChild(bar), widgets);
  EXPECT_EQ(frame->indexOfChild(frame->child(0)), 0) << "the controls keep their places";
  ASSERT_EQ(bar->childCount(), 1);
  QAccessibleInterface* notification = Notification();
  EXPECT_EQ(notification->role(), QAccessible::Notification);
  EXPECT_EQ(notification->parent(), bar);
  EXPECT_EQ(bar->indexOfChild(notification), 0);
  for (QAccessibleInterface* item : {bar, notification}) {
    EXPECT_TRUE(item->state().invisible && item->state().offscreen);
    EXPECT_FALSE(item->state().focusable);
    EXPECT_TRUE(item->rect().isEmpty());
  }
}

TEST_F(AnnouncementTest, TheNotificationHoldsTheLastMessage) {
  PlaceBottom(3, 9);  // "T"
  ClickAt({185, 142});
  EXPECT_EQ(Notification()->text(QAccessible::Name), "Column 3, T, score 1500");
  PressKey(Qt::Key_Left);
  EXPECT_TRUE(Notification()->text(QAccessible::Name).startsWith("Column 2, "));
}

TEST_F(AnnouncementTest, AMessageChangesNothingOnScreenAndLeavesTheFocusWhereItWas) {
  const QImage before = Shot();
  Form1->Announce("Column 3");
  QApplication::processEvents();
  EXPECT_EQ(Shot(), before);
  EXPECT_EQ(QApplication::focusWidget(), window);
  EXPECT_EQ(Notification()->text(QAccessible::Name), "Column 3");
}

// The End comes while the loop runs, as in play.
TEST_F(AnnouncementTest, AnEndIsLeftToBeHeardBeforeTheLoopEnds) {
  PlaceBottom(0, 14);
  QString heard;
  QTimer::singleShot(0, [this] { ClickAt({101, 142}); });
  QTimer::singleShot(50, [&] {  // as a screen reader makes its words
    heard = Notification()->text(QAccessible::Name);
    Notification()->text(QAccessible::Description);
  });
  platform.RunLoop();
  EXPECT_TRUE(kit::Application->Terminated());
  EXPECT_EQ(heard, "Column 0, End") << "the loop ran on until the screen reader had taken it up";
}

TEST_F(AnnouncementTest, AnEndNobodyHearsStillEndsTheLoop) {
  PlaceBottom(0, 14);
  QTimer::singleShot(0, [this] { ClickAt({101, 142}); });
  platform.RunLoop();
  EXPECT_TRUE(kit::Application->Terminated());
}

}  // namespace

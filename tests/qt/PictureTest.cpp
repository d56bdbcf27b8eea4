// The window as it was drawn before, pixel for pixel, at the moments of a game that change most of
// what it shows: a first click, a move, a turn and a pause mid-countdown.
#include <QDir>

#include "tests/qt/QtGameFixture.h"

namespace {

using testing_support::QtGameFixture;

class PictureTest : public QtGameFixture {
 protected:
  // The clock is held between steps, so that no tick of real time changes the picture.
  void Hold() { Form1->Timer1->Enabled = false; }
  void Tick(int times) {
    for (int i = 0; i < times; ++i) Form1->Timer1->OnTimer(Form1->Timer1);
    Hold();
  }

  // A picture that is not there yet is written beside the build, for a developer to look at.
  void ExpectLooksAsBefore(const char* name) {
    const QString path = QStringLiteral(QUANDRELA_QT_FIXTURES "/%1.png").arg(name);
    const QImage shot = Shot().convertToFormat(QImage::Format_RGB32);
    const QImage before = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (before.isNull()) shot.save(QDir::current().filePath(QStringLiteral("%1.png").arg(name)));
    ASSERT_FALSE(before.isNull()) << path.toStdString();
    ASSERT_EQ(shot.size(), before.size()) << name;
    int differing = 0;
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) differing += shot.pixel(x, y) != before.pixel(x, y);
    }
    EXPECT_EQ(differing, 0) << name;
  }
};

TEST_F(PictureTest, EachMomentOfAGameLooksAsItDidBefore) {
  ExpectLooksAsBefore("window_at_start");
  ClickAt({185, 142});  // column 3
  Hold();
  ExpectLooksAsBefore("window_after_first_click");
  PressKey(Qt::Key_Left);
  Hold();
  ExpectLooksAsBefore("window_after_move");
  Tick(9);
  ExpectLooksAsBefore("window_after_turn");
  Tick(3);
  ClickAt(Inside(*Form1->StaticText60));
  ExpectLooksAsBefore("window_after_pause");
}

}  // namespace

// Keys and the frame's close, through the Qt back end.
#include <QKeyEvent>

#include "kit/qt/Keys.h"
#include "tests/qt/QtGameFixture.h"

namespace {

using testing_support::QtGameFixture;

struct KeyCase {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  int code;
};

// clang-format off
const KeyCase Keys[] = {
    {Qt::Key_A, Qt::NoModifier, 65},           {Qt::Key_Z, Qt::ShiftModifier, 90},
    {Qt::Key_0, Qt::NoModifier, 48},           {Qt::Key_9, Qt::NoModifier, 57},
    {Qt::Key_5, Qt::KeypadModifier, 101},      {Qt::Key_Asterisk, Qt::KeypadModifier, 106},
    {Qt::Key_Plus, Qt::KeypadModifier, 107},   {Qt::Key_Minus, Qt::KeypadModifier, 109},
    {Qt::Key_Period, Qt::KeypadModifier, 110}, {Qt::Key_Slash, Qt::KeypadModifier, 111},
    {Qt::Key_Enter, Qt::KeypadModifier, 13},   {Qt::Key_F1, Qt::NoModifier, 112},
    {Qt::Key_F12, Qt::NoModifier, 123},        {Qt::Key_F24, Qt::NoModifier, 135},
    {Qt::Key_Up, Qt::NoModifier, 38},          {Qt::Key_Down, Qt::NoModifier, 40},
    {Qt::Key_Home, Qt::NoModifier, 36},        {Qt::Key_End, Qt::NoModifier, 35},
    {Qt::Key_PageUp, Qt::NoModifier, 33},      {Qt::Key_PageDown, Qt::NoModifier, 34},
    {Qt::Key_Insert, Qt::NoModifier, 45},      {Qt::Key_Delete, Qt::NoModifier, 46},
    {Qt::Key_Backspace, Qt::NoModifier, 8},    {Qt::Key_Shift, Qt::ShiftModifier, 16},
    {Qt::Key_Control, Qt::ControlModifier, 17}, {Qt::Key_Alt, Qt::AltModifier, 18},
    {Qt::Key_Return, Qt::NoModifier, 13},      {Qt::Key_Escape, Qt::NoModifier, 27},
    {Qt::Key_Tab, Qt::NoModifier, 9},          {Qt::Key_Backtab, Qt::ShiftModifier, 9},
    {Qt::Key_Space, Qt::NoModifier, 32},       {Qt::Key_Semicolon, Qt::NoModifier, 186},
    {Qt::Key_Equal, Qt::NoModifier, 187},      {Qt::Key_Comma, Qt::NoModifier, 188},
    {Qt::Key_Minus, Qt::NoModifier, 189},      {Qt::Key_Period, Qt::NoModifier, 190},
    {Qt::Key_Slash, Qt::NoModifier, 191},      {Qt::Key_QuoteLeft, Qt::NoModifier, 192},
    {Qt::Key_BracketLeft, Qt::NoModifier, 219}, {Qt::Key_Backslash, Qt::NoModifier, 220},
    {Qt::Key_BracketRight, Qt::NoModifier, 221}, {Qt::Key_Apostrophe, Qt::NoModifier, 222},
    {Qt::Key_Colon, Qt::ShiftModifier, 186},   {Qt::Key_Question, Qt::ShiftModifier, 191},
};
// clang-format on

class InputTest : public QtGameFixture {};

TEST_F(InputTest, EveryKeyReachesTheFormAsItsVirtualKeyCode) {
  for (const KeyCase& k : Keys) {
    PressKey(k.key, k.modifiers);
    EXPECT_EQ(window->windowTitle(), QString::number(k.code)) << "Qt key 0x" << std::hex << k.key;
  }
  EXPECT_EQ(Form1->Game.ChosenColumn, rules::NoColumn) << "no key but the arrows moves the choice";
}

TEST_F(InputTest, TheArrowsMoveTheChoiceWithAnyModifierWhereverTheKeyboardsFocusIs) {
  ClickAt({185, 142});  // column 3
  PressKey(Qt::Key_Tab);
  PressKey(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(Form1->Game.ChosenColumn, 2);
  PressKey(Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(Form1->Game.ChosenColumn, 3);
  EXPECT_EQ(window->windowTitle(), "3");
  EXPECT_EQ(QApplication::focusWidget(), window);
}

// Tab takes the focus through the thirteen buttons in reading order, and past the last to the
// window itself; the one with the focus wears a ring, and Space or Enter presses it.
TEST_F(InputTest, TheKeyboardAloneReachesEveryButtonAndPressesPause) {
  const kit::AccessibleTree& tree = Form1->Reader();
  const auto focused = [&] { return tree.NameOf(tree.Focused()); };
  PressKey(Qt::Key_Right);  // the clock runs
  std::vector<std::string> reached;
  for (int i = 0; i < 14; ++i) {
    PressKey(Qt::Key_Tab);
    reached.push_back(tree.Focused() == kit::AccessibleTree::None ? "none" : focused());
  }
  EXPECT_EQ(reached.front(), Form1->StaticText48->Caption.Get()) << "the score, in the header row";
  EXPECT_EQ((std::vector<std::string>(reached.end() - 4, reached.end())),
            (std::vector<std::string>{"Pause", "Continue", "Exit", "none"}));
  EXPECT_EQ(window->windowTitle(), "9") << "every key keeps its code in the title";
  PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
  PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
  PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(focused(), "Pause");
  const QImage ring = Shot();
  const QPoint corner(Form1->GroupBox1->Left + Form1->StaticText60->Left,
                      Form1->GroupBox1->Top + Form1->StaticText60->Top);
  EXPECT_EQ(ring.pixelColor(corner + QPoint(1, 8)), Rgb(kit::clWhite));
  EXPECT_EQ(ring.pixelColor(corner + QPoint(2, 8)), Rgb(kit::clBlack));
  PressKey(Qt::Key_Space);
  EXPECT_EQ(Form1->Game.Paused, 1);
  PressKey(Qt::Key_Escape);
  EXPECT_EQ(tree.Focused(), kit::AccessibleTree::None);
  EXPECT_NE(Shot().pixelColor(corner + QPoint(2, 8)), Rgb(kit::clBlack)) << "the ring has gone";
}

TEST_F(InputTest, EveryAutoRepeatIsOneMove) {
  ClickAt({185, 142});
  for (int i = 0; i < 3; ++i) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), /*autorep=*/i > 0);
    QApplication::sendEvent(window, &press);
  }
  EXPECT_EQ(Form1->Game.ChosenColumn, 6);
}

TEST(KeyTable, LeavesKeysItDoesNotKnowWithoutACode) {
  QKeyEvent media(QEvent::KeyPress, Qt::Key_VolumeUp, Qt::NoModifier);
  EXPECT_FALSE(kit::qt::VirtualKeyOf(media).has_value());
}

TEST_F(InputTest, ClosingTheWindowEndsTheProgramAndRunReturns) {
  kit::TApplication* app = kit::Application;
  // A second run of the loop, as the program's own; the close comes while it runs.
  QTimer::singleShot(0, [this] { window->close(); });
  platform.RunLoop();
  EXPECT_TRUE(app->Terminated());
}

}  // namespace

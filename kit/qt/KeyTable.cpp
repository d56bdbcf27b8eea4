#include "kit/qt/KeyTable.h"

#include <unordered_map>

namespace kit::qt {
namespace {

// Keys that type no character.
const std::unordered_map<int, TKey>& Table() {
  static const std::unordered_map<int, TKey> table = [] {
    std::unordered_map<int, TKey> t = {
        {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},      {Qt::Key_Backtab, 0x09},
        {Qt::Key_Clear, 0x0C},     {Qt::Key_Return, 0x0D},   {Qt::Key_Enter, 0x0D},
        {Qt::Key_Shift, 0x10},     {Qt::Key_Control, 0x11},  {Qt::Key_Alt, 0x12},
        {Qt::Key_AltGr, 0x12},     {Qt::Key_Pause, 0x13},    {Qt::Key_CapsLock, 0x14},
        {Qt::Key_Escape, 0x1B},    {Qt::Key_PageUp, 0x21},   {Qt::Key_PageDown, 0x22},
        {Qt::Key_End, 0x23},       {Qt::Key_Home, 0x24},     {Qt::Key_Left, 0x25},
        {Qt::Key_Up, 0x26},        {Qt::Key_Right, 0x27},    {Qt::Key_Down, 0x28},
        {Qt::Key_Print, 0x2C},     {Qt::Key_Insert, 0x2D},   {Qt::Key_Delete, 0x2E},
        {Qt::Key_Help, 0x2F},      {Qt::Key_Meta, 0x5B},     {Qt::Key_Super_L, 0x5B},
        {Qt::Key_Super_R, 0x5C},   {Qt::Key_Menu, 0x5D},     {Qt::Key_NumLock, 0x90},
        {Qt::Key_ScrollLock, 0x91},
    };
    for (int i = 0; i < 24; ++i) t[Qt::Key_F1 + i] = static_cast<TKey>(0x70 + i);
    return t;
  }();
  return table;
}

}  // namespace

// Qt's code for a key that types a printable character is the character, in upper case.
std::optional<TKey> VirtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  if (key >= ' ' && key <= '~') {
    const char typed = static_cast<char>(key);
    if (event.modifiers() & Qt::KeypadModifier) {
      if (auto code = KeypadKeyOfCharacter(typed)) return code;
    }
    return KeyOfCharacter(typed);
  }
  auto found = Table().find(key);
  if (found == Table().end()) return std::nullopt;
  return found->second;
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers) {
  TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ssShift;
  if (modifiers & Qt::AltModifier) shift |= ssAlt;
  if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
  return shift;
}

}  // namespace kit::qt

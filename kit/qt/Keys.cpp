/*
 * Maps Qt's key events and modifier flags to the kit's key codes and shift state. The character
 * keys and the shift state are left to functions shared through the kit, so what stays here is
 * Qt's own numbering, held in a table that does not change once built.
 */
#include "kit/qt/Keys.h"

#include <unordered_map>

namespace kit::qt {
namespace {

// Keys that type no character.
const std::unordered_map<int, TKey>& Table() {
  // Built on the first call and initialized just once, even if threads race to it.
  static const std::unordered_map<int, TKey> table = [] {
    // clang-format off
    std::unordered_map<int, TKey> t = {
        {Qt::Key_Backspace, vk::Back},   {Qt::Key_Tab, vk::Tab},
        {Qt::Key_Backtab, vk::Tab},      {Qt::Key_Clear, vk::Clear},
        {Qt::Key_Return, vk::Return},    {Qt::Key_Enter, vk::Return},
        {Qt::Key_Shift, vk::Shift},      {Qt::Key_Control, vk::Control},
        {Qt::Key_Alt, vk::Menu},         {Qt::Key_AltGr, vk::Menu},
        {Qt::Key_Pause, vk::Pause},      {Qt::Key_CapsLock, vk::Capital},
        {Qt::Key_Escape, vk::Escape},    {Qt::Key_PageUp, vk::Prior},
        {Qt::Key_PageDown, vk::Next},    {Qt::Key_End, vk::End},
        {Qt::Key_Home, vk::Home},        {Qt::Key_Left, vk::Left},
        {Qt::Key_Up, vk::Up},            {Qt::Key_Right, vk::Right},
        {Qt::Key_Down, vk::Down},        {Qt::Key_Print, vk::Snapshot},
        {Qt::Key_Insert, vk::Insert},    {Qt::Key_Delete, vk::Delete},
        {Qt::Key_Help, vk::Help},        {Qt::Key_Meta, vk::LWin},
        {Qt::Key_Super_L, vk::LWin},     {Qt::Key_Super_R, vk::RWin},
        {Qt::Key_Menu, vk::Apps},        {Qt::Key_NumLock, vk::NumLock},
        {Qt::Key_ScrollLock, vk::Scroll},
    };
    // clang-format on
    for (int i = 0; i < 24; ++i) t[Qt::Key_F1 + i] = static_cast<TKey>(vk::F1 + i);
    return t;
  }();
  return table;
}

}  // namespace

// Qt's code for a key that types a printable character is the character, in upper case.
std::optional<TKey> VirtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  // Qt's codes for keys that type nothing start at 0x01000000, so none falls in this range and the
  // cast to char loses nothing: Key_A is 0x41, 'A'.
  if (key >= ' ' && key <= '~') {
    return KeyOfTypedCharacter(static_cast<char>(key), event.modifiers() & Qt::KeypadModifier);
  }
  // Keypad keys such as Home or Enter come here too, and get the same code as their twins
  // elsewhere.
  auto found = Table().find(key);
  if (found == Table().end()) return std::nullopt;
  return found->second;
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers) {
  // The kit:: is needed: unqualified, the name would find this one-argument function, which hides
  // the outer one.
  return kit::ShiftStateOf(modifiers & Qt::ShiftModifier, modifiers & Qt::AltModifier,
                           modifiers & Qt::ControlModifier);
}

}  // namespace kit::qt

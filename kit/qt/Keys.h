#pragma once

#include <QKeyEvent>
#include <optional>

#include "kit/KeyCodes.h"

namespace kit::qt {

// The Windows virtual-key code of a Qt key press; nullopt for a key the table does not know.
std::optional<TKey> VirtualKeyOf(const QKeyEvent& event);

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers);

}  // namespace kit::qt

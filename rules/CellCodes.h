#pragma once

#include <cstdint>

#include "kit/Colors.h"

namespace rules {

using CellCode = std::int32_t;

enum class EffectKind { Add, Zero, End };

struct CellEffect {
  EffectKind Kind;
  std::int32_t Amount;  // added to the score by an Add effect; may be negative
};

// What a code shows and what it does to the score.
struct CellCodeRow {
  const char* Caption;
  kit::TColor Background;
  kit::TColor TextColor;
  CellEffect Effect;
};

constexpr CellCode CellCodeCount = 21;   // codes 0 to 20 have rows
constexpr CellCode DealtCodeCount = 20;  // only 0 to 19 are ever dealt

// The row of a code, or null for a value outside the table.
const CellCodeRow* FindCellCode(CellCode code);

}  // namespace rules

#include "rules/CellCodes.h"

#include <array>

namespace rules {
namespace {

using kit::clBlack;
using kit::clWhite;
using kit::clWindowText;

constexpr kit::TColor Cream = 12315892;  // 0x00BBECF4
constexpr kit::TColor PaleGreen = 11259835;
constexpr kit::TColor PaleBlue = 16761024;
constexpr kit::TColor PaleYellow = 8454143;
constexpr kit::TColor BrightRed = 987135;

constexpr CellEffect Add(std::int32_t amount) { return {EffectKind::Add, amount}; }
constexpr CellEffect Zero{EffectKind::Zero, 0};
constexpr CellEffect End{EffectKind::End, 0};

constexpr std::array<CellCodeRow, CellCodeCount> Table = {{
    {"+1", Cream, clBlack, Add(1)},              // 0
    {"-1", Cream, clBlack, Add(-1)},             // 1
    {"+5", Cream, clBlack, Add(5)},              // 2
    {"-5", Cream, clBlack, Add(-5)},             // 3
    {"+10", Cream, clBlack, Add(10)},            // 4
    {"-10", Cream, clBlack, Add(-10)},           // 5
    {"+15", Cream, clBlack, Add(15)},            // 6
    {"-15", Cream, clBlack, Add(-15)},           // 7
    {"+25", Cream, clBlack, Add(25)},            // 8
    {"T", PaleGreen, clWindowText, Add(500)},    // 9
    {"P", PaleBlue, clWindowText, Add(100)},     // 10
    {"B", PaleYellow, clWindowText, Add(-200)},  // 11
    {"Z", clBlack, clWhite, Zero},               // 12
    {"Z", clBlack, clWhite, Zero},               // 13
    {"End", BrightRed, clWhite, End},            // 14
    {"-10", Cream, clBlack, Add(-10)},           // 15
    {"-5", Cream, clBlack, Add(-5)},             // 16
    {"-1", Cream, clBlack, Add(-1)},             // 17
    {"+1", Cream, clBlack, Add(1)},              // 18
    {"+5", Cream, clBlack, Add(5)},              // 19
    {"-25", Cream, clBlack, Add(-25)},           // 20, never dealt
}};

}  // namespace

const CellCodeRow* FindCellCode(CellCode code) {
  if (code < 0 || code >= CellCodeCount) return nullptr;
  return &Table[static_cast<std::size_t>(code)];
}

}  // namespace rules

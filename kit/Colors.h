#pragma once

#include <cstdint>

namespace kit {

// 0x00BBGGRR, red in the low byte; with the top bit set, a system colour resolved when painting.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x00000000;
constexpr TColor clMaroon = 0x00000080;
constexpr TColor clRed = 0x000000FF;
constexpr TColor clWhite = 0x00FFFFFF;
constexpr TColor clWindowText = 0x80000008;
constexpr TColor clBtnFace = 0x8000000F;
// The two lines of an etched frame.
constexpr TColor clBtnShadow = 0x80000010;
constexpr TColor clBtnHighlight = 0x80000014;

constexpr bool IsSystemColor(TColor c) { return (c & 0x80000000u) != 0; }
constexpr int RedOf(TColor c) { return static_cast<int>(c & 0xFFu); }
constexpr int GreenOf(TColor c) { return static_cast<int>((c >> 8) & 0xFFu); }
constexpr int BlueOf(TColor c) { return static_cast<int>((c >> 16) & 0xFFu); }

}  // namespace kit

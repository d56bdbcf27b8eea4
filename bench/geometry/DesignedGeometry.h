#pragma once

#include <QRect>
#include <QSize>
#include <array>
#include <string_view>

#include "rules/Board.h"
#include "rules/Game.h"
#include "ui/DesignedState.h"

// Where the main window's controls land in its client area, read from its designed state.
namespace bench {

constexpr int CellCount = rules::ColumnCount * rules::VisibleRowCount;
constexpr int SegmentCount = rules::SegmentCount;

// The client area of the main window.
QSize ClientSize();

// A designed label's bounds in the client area, as the window shows it before a game starts.
QRect ClientRect(const designed::Label& label);

const designed::Label& FindLabel(std::string_view name);

// The board's cells, bottom row first and left to right in each row (StaticText7 to 46).
std::array<const designed::Label*, CellCount> Cells();

// The countdown bar's segments, left to right (StaticText49 to 55).
std::array<const designed::Label*, SegmentCount> Segments();

// A segment as a game lays it out when the window is shown.
QRect SegmentRect(const designed::Label& segment);

// The label of a band of the message strip, and its bounds as a new game lays it out.
const designed::Label& BandLabel(const designed::Layout& band);
QRect BandRect(const designed::Layout& band);

}  // namespace bench

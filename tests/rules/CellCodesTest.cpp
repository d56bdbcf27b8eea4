#include <gtest/gtest.h>

#include <string>

#include "rules/CellCodes.h"

namespace {

using rules::EffectKind;

struct Row {
  rules::CellCode code;
  const char* caption;
  kit::TColor background;
  kit::TColor text;
  EffectKind kind;
  int amount;
};

void PrintTo(const Row& r, std::ostream* os) { *os << "code " << r.code; }

constexpr kit::TColor Cream = 0x00BBECF4;

class CellCodeTable : public ::testing::TestWithParam<Row> {};

TEST_P(CellCodeTable, GivesEachCodeItsLookAndEffect) {
  const Row& want = GetParam();
  const rules::CellCodeRow* row = rules::FindCellCode(want.code);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(std::string(row->Caption), want.caption);
  EXPECT_EQ(row->Background, want.background);
  EXPECT_EQ(row->TextColor, want.text);
  EXPECT_EQ(row->Effect.Kind, want.kind);
  if (want.kind == EffectKind::Add) {
    EXPECT_EQ(row->Effect.Amount, want.amount);
  }
}

INSTANTIATE_TEST_SUITE_P(
    AllCodes, CellCodeTable,
    ::testing::Values(Row{0, "+1", Cream, kit::clBlack, EffectKind::Add, 1},
                      Row{1, "-1", Cream, kit::clBlack, EffectKind::Add, -1},
                      Row{2, "+5", Cream, kit::clBlack, EffectKind::Add, 5},
                      Row{3, "-5", Cream, kit::clBlack, EffectKind::Add, -5},
                      Row{4, "+10", Cream, kit::clBlack, EffectKind::Add, 10},
                      Row{5, "-10", Cream, kit::clBlack, EffectKind::Add, -10},
                      Row{6, "+15", Cream, kit::clBlack, EffectKind::Add, 15},
                      Row{7, "-15", Cream, kit::clBlack, EffectKind::Add, -15},
                      Row{8, "+25", Cream, kit::clBlack, EffectKind::Add, 25},
                      Row{9, "T", 0x00ABCFBB, kit::clWindowText, EffectKind::Add, 500},
                      Row{10, "P", 0x00FFC0C0, kit::clWindowText, EffectKind::Add, 100},
                      Row{11, "B", 0x0080FFFF, kit::clWindowText, EffectKind::Add, -200},
                      Row{12, "Z", kit::clBlack, kit::clWhite, EffectKind::Zero, 0},
                      Row{13, "Z", kit::clBlack, kit::clWhite, EffectKind::Zero, 0},
                      Row{14, "End", 0x000F0FFF, kit::clWhite, EffectKind::End, 0},
                      Row{15, "-10", Cream, kit::clBlack, EffectKind::Add, -10},
                      Row{16, "-5", Cream, kit::clBlack, EffectKind::Add, -5},
                      Row{17, "-1", Cream, kit::clBlack, EffectKind::Add, -1},
                      Row{18, "+1", Cream, kit::clBlack, EffectKind::Add, 1},
                      Row{19, "+5", Cream, kit::clBlack, EffectKind::Add, 5},
                      Row{20, "-25", Cream, kit::clBlack, EffectKind::Add, -25}),
    [](const ::testing::TestParamInfo<Row>& info) {
      return "Code" + std::to_string(info.param.code);
    });

TEST(CellCodeTable, HasNoRowOutsideZeroToTwenty) {
  for (rules::CellCode code : {-1, 21, 100, -2147483647 - 1, 2147483647}) {
    EXPECT_EQ(rules::FindCellCode(code), nullptr) << code;
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "kit/SysUtils.h"

namespace {

struct Good {
  const char* text;
  std::int32_t value;
};

void PrintTo(const Good& g, std::ostream* os) { *os << '"' << g.text << '"'; }

class StrToIntAccepts : public ::testing::TestWithParam<Good> {};

TEST_P(StrToIntAccepts, DecimalIntegersOfThirtyTwoBits) {
  EXPECT_EQ(kit::StrToInt(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToIntAccepts,
                         ::testing::Values(Good{"0", 0}, Good{"1000", 1000}, Good{"-50", -50},
                                           Good{"+7", 7}, Good{"007", 7},
                                           Good{"2147483647", 2147483647},
                                           Good{"-2147483648", -2147483647 - 1}));

class StrToIntRefuses : public ::testing::TestWithParam<const char*> {};

TEST_P(StrToIntRefuses, OtherTextWithAMessageQuotingIt) {
  const std::string text = GetParam();
  try {
    (void)kit::StrToInt(text);
    FAIL() << "accepted '" << text << "'";
  } catch (const kit::EConvertError& error) {
    EXPECT_EQ(std::string(error.what()), "'" + text + "' is not a valid integer value");
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToIntRefuses,
                         ::testing::Values("", "End", " 1", "1 ", "1.5", "0x10", "+", "-", "+-1",
                                           "--1", "2147483648", "-2147483649",
                                           "99999999999999999999"));

TEST(IntToStr, WritesPlainDecimal) {
  EXPECT_EQ(kit::IntToStr(-50), "-50");
  EXPECT_EQ(kit::IntToStr(0), "0");
  EXPECT_EQ(kit::IntToStr(65535), "65535");
}

}  // namespace

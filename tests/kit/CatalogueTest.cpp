// A compiled catalogue of words, read as msgfmt writes it, and the sentences made of its
// templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "kit/Catalogue.h"

namespace {

std::string German() {
  std::ifstream file(QUANDRELA_LOCALE "/de/LC_MESSAGES/quandrela.mo", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(Catalogue, GivesItsTextsAndLeavesTheRestInEnglish) {
  const kit::Catalogue german(German());
  EXPECT_EQ(german.Translate("Continue"), "Weiter");
  EXPECT_EQ(german.Translate("Not in it"), "Not in it");
  EXPECT_EQ(kit::Catalogue().Translate("Continue"), "Continue");
}

// However it is cut short or changed, a catalogue is read whole or not at all.
TEST(Catalogue, ABrokenOneIsNoCatalogue) {
  const std::string whole = German();
  ASSERT_GT(whole.size(), 28u);
  for (std::size_t length = 0; length < whole.size(); ++length) {
    const kit::Catalogue cut(std::string_view(whole).substr(0, length));
    const std::string said = cut.Translate("Continue");
    EXPECT_TRUE(said == "Continue" || said == "Weiter") << length;
  }
  std::string offsets = whole;
  offsets[12] = '\xff';  // the table of English texts far beyond the end
  EXPECT_TRUE(kit::Catalogue(offsets).Empty());
  std::string magic = whole;
  magic[0] = 'x';
  EXPECT_TRUE(kit::Catalogue(magic).Empty());
  // Two English texts out of their order, which a lookup could not find.
  std::string order = whole;
  const std::size_t originals = static_cast<unsigned char>(whole[12]);
  std::swap_ranges(order.begin() + static_cast<std::ptrdiff_t>(originals + 8),
                   order.begin() + static_cast<std::ptrdiff_t>(originals + 16),
                   order.begin() + static_cast<std::ptrdiff_t>(originals + 16));
  EXPECT_TRUE(kit::Catalogue(order).Empty());
}

struct Made {
  const char* pattern;
  const char* sentence;
};

const Made Sentences[] = {
    {"Column %1$d, %2$s, score %3$s", "Column 3, +5, score 1005"},
    {"%3$s points, %2$s in column %1$d", "1005 points, +5 in column 3"},
    {"Column %d, %s, score %s", "Column 3, +5, score 1005"},
    {"100%% of %1$d", "100% of 3"},
    {"%4$s and %", "%4$s and %"},  // no such argument, and a lone sign, as they stand
    {"%1$x", "%1$x"},
};

TEST(Sentence, PutsEachArgumentWhereItsTemplateSays) {
  for (const Made& made : Sentences) {
    EXPECT_EQ(kit::Sentence(made.pattern, {"3", "+5", "1005"}), made.sentence) << made.pattern;
  }
}

}  // namespace

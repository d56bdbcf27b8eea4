#include "kit/Catalogue.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kit {
namespace {

constexpr std::uint32_t Magic = 0x950412de;

// A word of the catalogue, in the byte order its magic number says; none past its end.
std::optional<std::uint32_t> Word(std::string_view bytes, std::size_t offset, bool swapped) {
  if (offset > bytes.size() || bytes.size() - offset < 4) return std::nullopt;
  std::uint32_t word = 0;
  for (int i = 0; i < 4; ++i) {
    const auto byte = static_cast<std::uint8_t>(bytes[offset + static_cast<std::size_t>(i)]);
    const int shift = swapped ? 8 * (3 - i) : 8 * i;
    word |= static_cast<std::uint32_t>(byte) << shift;
  }
  return word;
}

// A text of a table's entry, at entry: its length and offset; none where it lies outside.
std::optional<std::string_view> Text(std::string_view bytes, std::size_t entry, bool swapped) {
  const auto length = Word(bytes, entry, swapped), offset = Word(bytes, entry + 4, swapped);
  if (!length || !offset || *offset > bytes.size() || *length > bytes.size() - *offset) {
    return std::nullopt;
  }
  return bytes.substr(*offset, *length);
}

// A plural entry is its singular, its first form.
std::string_view First(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace

// Every entry is checked as the catalogue is read, and the English in order: a catalogue that
// fails is none.
Catalogue::Catalogue(std::string_view compiled) {
  const auto magic = Word(compiled, 0, false);
  if (!magic) return;
  const bool swapped = *magic != Magic;
  if (swapped && Word(compiled, 0, true) != Magic) return;
  const auto count = Word(compiled, 8, swapped), originals = Word(compiled, 12, swapped),
             translations = Word(compiled, 16, swapped);
  if (!count || !originals || !translations) return;
  std::string_view before;
  bool translates = false;
  for (std::uint32_t i = 0; i < *count; ++i) {
    const auto english = Text(compiled, std::size_t{*originals} + 8u * i, swapped);
    const auto translated = Text(compiled, std::size_t{*translations} + 8u * i, swapped);
    if (!english || !translated || (i > 0 && First(*english) <= before)) return;
    before = First(*english);
    translates = translates || (!english->empty() && !translated->empty());
  }
  if (!translates) return;
  compiled_ = compiled;
  swapped_ = swapped;
  count_ = *count;
  originals_ = *originals;
  translations_ = *translations;
}

std::string_view Catalogue::Entry(std::uint32_t table, std::uint32_t i) const {
  return First(*Text(compiled_, std::size_t{table} + 8u * i, swapped_));
}

std::string Catalogue::Translate(const std::string& english) const {
  std::uint32_t low = 0, high = count_;
  while (low < high) {
    const std::uint32_t middle = low + (high - low) / 2;
    const std::string_view text = Entry(originals_, middle);
    if (text == english) {
      // The header's entry has no text of its own, and an empty translation is none.
      const std::string_view translated = Entry(translations_, middle);
      return text.empty() || translated.empty() ? english : std::string(translated);
    }
    if (text < english) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return english;
}

std::string Sentence(std::string_view pattern, std::initializer_list<std::string> arguments) {
  const std::vector<std::string> given(arguments);
  std::string sentence;
  std::size_t next = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%' || i + 1 == pattern.size()) {
      sentence += pattern[i];
      continue;
    }
    std::size_t at = i + 1, number = 0;
    while (at < pattern.size() && pattern[at] >= '0' && pattern[at] <= '9') {
      number = number * 10 + static_cast<std::size_t>(pattern[at++] - '0');
    }
    const bool positional = number > 0 && at < pattern.size() && pattern[at] == '$';
    if (positional) ++at;
    if (at == i + 1 && pattern[at] == '%') {
      sentence += '%';
      i = at;
    } else if (at < pattern.size() && (pattern[at] == 's' || pattern[at] == 'd') &&
               (positional || at == i + 1)) {
      const std::size_t index = positional ? number - 1 : next++;
      if (index < given.size()) {
        sentence += given[index];
      } else {
        sentence.append(pattern.substr(i, at - i + 1));  // no such argument: as it stands
      }
      i = at;
    } else {
      sentence += pattern[i];
    }
  }
  return sentence;
}

}  // namespace kit

#include "kit/Catalogue.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kit {
namespace {

constexpr std::uint32_t Magic = 0x950412de;

// The compiled catalogue's words, read in the byte order its magic number says.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {
    if (auto magic = Word(0, false); magic == Magic) {
      swapped_ = false;
    } else if (magic && Word(0, true) == Magic) {
      swapped_ = true;
    } else {
      valid_ = false;
    }
  }
  bool Valid() const { return valid_; }
  std::optional<std::uint32_t> At(std::size_t offset) const { return Word(offset, swapped_); }
  // The text of a table's entry: its length and offset, at entry.
  std::optional<std::string_view> Text(std::size_t entry) const {
    const auto length = At(entry), offset = At(entry + 4);
    if (!length || !offset || *offset > bytes_.size() || *length > bytes_.size() - *offset) {
      return std::nullopt;
    }
    return bytes_.substr(*offset, *length);
  }

 private:
  std::optional<std::uint32_t> Word(std::size_t offset, bool swapped) const {
    if (offset > bytes_.size() || bytes_.size() - offset < 4) return std::nullopt;
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i) {
      const auto byte = static_cast<std::uint8_t>(bytes_[offset + static_cast<std::size_t>(i)]);
      const int shift = swapped ? 8 * (3 - i) : 8 * i;
      word |= static_cast<std::uint32_t>(byte) << shift;
    }
    return word;
  }

  std::string_view bytes_;
  bool swapped_ = false;
  bool valid_ = true;
};

}  // namespace

Catalogue::Catalogue(std::string_view compiled) {
  const Reader reader(compiled);
  const auto count = reader.At(8), originals = reader.At(12), translations = reader.At(16);
  if (!reader.Valid() || !count || !originals || !translations) return;
  std::unordered_map<std::string, std::string> texts;
  for (std::uint32_t i = 0; i < *count; ++i) {
    const auto english = reader.Text(std::size_t{*originals} + 8u * i);
    const auto translated = reader.Text(std::size_t{*translations} + 8u * i);
    if (!english || !translated) return;  // a broken catalogue: nothing of it
    // The header's entry has no text of its own; a plural entry is its singular, its first form.
    if (english->empty() || translated->empty()) continue;
    texts.emplace(english->substr(0, english->find('\0')),
                  translated->substr(0, translated->find('\0')));
  }
  texts_ = std::move(texts);
}

std::string Catalogue::Translate(const std::string& english) const {
  auto found = texts_.find(english);
  return found == texts_.end() ? english : found->second;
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

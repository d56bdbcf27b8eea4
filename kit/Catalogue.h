#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kit {

// The program's own words in the player's language: a GNU gettext catalogue as msgfmt compiles
// it (a .mo file), which the front end finds for the player. A text that it lacks stays in
// English, and so does every text of a catalogue that cannot be read.
class Catalogue {
 public:
  Catalogue() = default;
  explicit Catalogue(std::string_view compiled);

  // The text in the catalogue's language, or english itself.
  std::string Translate(const std::string& english) const;
  bool Empty() const { return count_ == 0; }

 private:
  // The English texts and their translations as the catalogue holds them: a table of each, of
  // a length and an offset an entry, the English in order, looked up where they lie.
  std::string_view Entry(std::uint32_t table, std::uint32_t i) const;

  std::string compiled_;
  bool swapped_ = false;
  std::uint32_t count_ = 0;
  std::uint32_t originals_ = 0;
  std::uint32_t translations_ = 0;
};

// A sentence from its template, each "%1$s" (or "%1$d", and so on) replaced by that argument,
// so that a language can put them in its own order; a plain "%s" or "%d" takes the next one, and
// "%%" is a percent sign.
std::string Sentence(std::string_view pattern, std::initializer_list<std::string> arguments);

}  // namespace kit

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>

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
  bool Empty() const { return texts_.empty(); }

 private:
  std::unordered_map<std::string, std::string> texts_;
};

// A sentence from its template, each "%1$s" (or "%1$d", and so on) replaced by that argument,
// so that a language can put them in its own order; a plain "%s" or "%d" takes the next one, and
// "%%" is a percent sign.
std::string Sentence(std::string_view pattern, std::initializer_list<std::string> arguments);

}  // namespace kit

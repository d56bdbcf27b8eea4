#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>

namespace kit {

// What a front end works out once for each caption it draws or measures: the board's cells take
// the same few captions turn after turn, and shaping a text costs more than drawing it. The levels
// and the score take a new number every turn, so past Kept captions it starts again.
template <typename Worked>
class CaptionCache {
 public:
  static constexpr std::size_t Kept = 256;

  // What make(text) gives, worked out the first time text is asked for.
  template <typename Make>
  const Worked& Of(const std::string& text, Make&& make) {
    if (auto known = kept_.find(text); known != kept_.end()) return known->second;
    if (kept_.size() >= Kept) kept_.clear();
    return kept_.emplace(text, std::forward<Make>(make)(text)).first->second;
  }
  void Clear() { kept_.clear(); }

 private:
  std::unordered_map<std::string, Worked> kept_;
};

}  // namespace kit

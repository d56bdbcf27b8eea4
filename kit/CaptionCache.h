#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace kit {

// What a front end works out once for each caption it draws or measures: the board's cells take
// the same few captions turn after turn, and shaping a text costs more than drawing it. The levels
// and the score take a new number every turn, so past Kept captions it starts again. The
// captions are kept in order, and found by halving: a few hundred, looked up some fifty times a
// turn.
template <typename Worked>
class CaptionCache {
 public:
  static constexpr std::size_t Kept = 256;

  // What make(text) gives, worked out the first time text is asked for.
  template <typename Make>
  const Worked& Of(const std::string& text, Make&& make) {
    auto at =
        std::lower_bound(kept_.begin(), kept_.end(), text,
                         [](const Entry& entry, const std::string& t) { return entry.first < t; });
    if (at != kept_.end() && at->first == text) return at->second;
    if (kept_.size() >= Kept) {
      kept_.clear();
      at = kept_.end();
    }
    return kept_.emplace(at, text, std::forward<Make>(make)(text))->second;
  }
  void Clear() { kept_.clear(); }

 private:
  using Entry = std::pair<std::string, Worked>;
  std::vector<Entry> kept_;
};

}  // namespace kit

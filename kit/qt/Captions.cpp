#include "kit/qt/Captions.h"

#include <unordered_map>

namespace kit::qt {

// The levels and the score take a new number every turn, so past this many captions the
// conversions start again.
constexpr std::size_t KeptCaptions = 256;

QString ToQString(const std::string& caption) {
  static std::unordered_map<std::string, QString> converted;
  auto known = converted.find(caption);
  if (known != converted.end()) return known->second;
  if (converted.size() >= KeptCaptions) converted.clear();
  return converted.emplace(caption, QString::fromStdString(caption)).first->second;
}

}  // namespace kit::qt

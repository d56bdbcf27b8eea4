#include "kit/SysUtils.h"

#include <charconv>

namespace kit {

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

std::int32_t StrToInt(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(first, last, value);
  // from_chars takes a '-' itself, so "+-1" must be refused here.
  bool signTwice = text.size() > 1 && text[0] == '+' && text[1] == '-';
  if (first == last || error != std::errc{} || end != last || signTwice) {
    throw EConvertError("'" + text + "' is not a valid integer value");
  }
  return value;
}

}  // namespace kit

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace kit {

class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string IntToStr(std::int64_t value);

// Decimal text of a 32-bit signed integer, optionally signed; anything else raises
// EConvertError quoting the text.
std::int32_t StrToInt(const std::string& text);

}  // namespace kit

#include "tests/abuse/Choices.h"

namespace abuse {

std::uint32_t ByteChoices::Below(std::uint32_t n) {
  std::uint64_t value = 0;
  for (std::uint64_t span = 1; span < n; span <<= 8) {
    value = value << 8 | (used_ < size_ ? data_[used_++] : 0);
  }
  return static_cast<std::uint32_t>(value % n);
}

}  // namespace abuse

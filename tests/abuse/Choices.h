#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

namespace abuse {

// Where the random player's decisions come from: a seeded generator in the soak, the fuzzer's
// bytes in the fuzz target.
class Choices {
 public:
  virtual ~Choices() = default;
  // 0 to n - 1; n must be positive.
  virtual std::uint32_t Below(std::uint32_t n) = 0;
  bool OneIn(std::uint32_t n) { return Below(n) == 0; }
};

class SeededChoices : public Choices {
 public:
  explicit SeededChoices(std::uint64_t seed) : engine_(seed) {}
  std::uint32_t Below(std::uint32_t n) override {
    return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(engine_);
  }

 private:
  std::mt19937_64 engine_;
};

// Each decision takes as many bytes as its range needs; once the bytes run out every decision
// is 0.
class ByteChoices : public Choices {
 public:
  ByteChoices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint32_t Below(std::uint32_t n) override;
  bool Exhausted() const { return used_ >= size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t used_ = 0;
};

}  // namespace abuse

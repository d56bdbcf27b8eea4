#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace kit {

// A value that tells whoever listens when it changes, so that `Label->Caption = "x"` reads as
// plain assignment while the back end repaints and the timer re-arms. Setting the current value
// is no change and tells nobody. Listeners hear of a change in the order they came.
template <typename T>
class Property {
 public:
  explicit Property(T initial = T{}) : value_(std::move(initial)) {}
  Property(const Property&) = delete;

  Property& operator=(const T& value) {
    if (!(value == value_)) {
      value_ = value;
      for (const auto& changed : listeners_) changed();
    }
    return *this;
  }
  Property& operator=(const Property& other) { return *this = other.value_; }

  operator const T&() const { return value_; }
  const T& Get() const { return value_; }
  bool operator==(const T& value) const { return value_ == value; }

  void Listen(std::function<void()> changed) { listeners_.push_back(std::move(changed)); }

 private:
  T value_;
  std::vector<std::function<void()>> listeners_;
};

}  // namespace kit

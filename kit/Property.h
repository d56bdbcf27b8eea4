#pragma once

#include <functional>
#include <utility>

namespace kit {

// A value that tells its owner when it changes, so that `Label->Caption = "x"` reads as plain
// assignment while the back end repaints and the timer re-arms. Setting the current value is no
// change and tells nobody.
template <typename T>
class Property {
 public:
  explicit Property(T initial = T{}) : value_(std::move(initial)) {}
  Property(const Property&) = delete;

  Property& operator=(const T& value) {
    if (!(value == value_)) {
      value_ = value;
      if (changed_) changed_();
    }
    return *this;
  }
  Property& operator=(const Property& other) { return *this = other.value_; }

  operator const T&() const { return value_; }
  const T& Get() const { return value_; }
  bool operator==(const T& value) const { return value_ == value; }

  void OnChange(std::function<void()> changed) { changed_ = std::move(changed); }

 private:
  T value_;
  std::function<void()> changed_;
};

}  // namespace kit

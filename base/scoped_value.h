// A setting that is changed for one scope.
#pragma once

#include <type_traits>
#include <utility>

namespace base {

template <typename T>
class [[nodiscard]] ScopedValue {
 public:
  ScopedValue(T& setting, std::type_identity_t<T> value)
      : setting_(setting), previous_(std::exchange(setting, std::move(value))) {}
  ~ScopedValue() { setting_ = std::move(previous_); }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  T& setting_;
  T previous_;
};

}  // namespace base

// How a file operation ends: with a DOS error code, or with a value.
#pragma once

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

namespace base {

enum class [[nodiscard]] DosError{
    kNone = 0,
    kFileNotFound = 2,
    kPathNotFound = 3,
    kAccessDenied = 5,
    kBadDrive = 15,
    kCurrentDirectory = 16,  // The directory to remove is the current one.
    kNotSameDevice = 17,
    kNoMoreFiles = 18,
    kReadFault = 100,
    kWriteFault = 101,  // Most often a full disk.
};

constexpr bool Failed(DosError error) { return error != DosError::kNone; }

template <typename T>
class [[nodiscard]] Result {
 public:
  template <std::convertible_to<T> Value = T>
  Result(Value&& value) : value_(std::forward<Value>(value)) {}
  Result(DosError error) : error_(error) {}

  explicit operator bool() const { return value_.has_value(); }
  DosError Error() const { return error_; }

  T& operator*() { return value_.value(); }
  const T& operator*() const { return value_.value(); }
  T* operator->() { return &value_.value(); }
  const T* operator->() const { return &value_.value(); }
  T ValueOr(T other) && { return std::move(value_).value_or(std::move(other)); }

 private:
  std::optional<T> value_;
  DosError error_ = DosError::kNone;
};

}  // namespace base

#pragma once
// A credential of the build (the login service's client token, the advertising application
// key): handed to the outside service that needs it and to nothing else. It has no text form
// and no stream operator, so it cannot end up in a log line, on screen or in a file by
// accident, and its memory is cleared when it goes.
#include <cstddef>
#include <string>
#include <utility>

namespace game {

class Secret {
 public:
  Secret() = default;
  explicit Secret(std::string value) : value_(std::move(value)) {}
  Secret(const Secret& other) = default;
  Secret(Secret&& other) noexcept : value_(std::move(other.value_)) { other.wipe(); }
  Secret& operator=(const Secret& other) {
    if (this != &other) {
      wipe();
      value_ = other.value_;
    }
    return *this;
  }
  Secret& operator=(Secret&& other) noexcept {
    if (this != &other) {
      wipe();
      value_ = std::move(other.value_);
      other.wipe();
    }
    return *this;
  }
  ~Secret() { wipe(); }

  bool empty() const { return value_.empty(); }
  std::size_t size() const { return value_.size(); }
  // For the outside service's own configuration only: never log, show or store it.
  const std::string& reveal() const { return value_; }

 private:
  void wipe() noexcept {
    // Through a volatile pointer, so the clearing is not dropped as a dead store.
    volatile char* p = value_.data();
    for (std::size_t i = 0; i < value_.size(); ++i) p[i] = 0;
    value_.clear();
  }
  std::string value_;
};

}  // namespace game

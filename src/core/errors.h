// The exceptions that checked reads, narrowings and conversions raise.
// A message handler that raises one ends only its own message; the frame tick catches it.
#pragma once

#include <stdexcept>
#include <string>

namespace xv {

class GameError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A checked index or narrowing went out of range (a field past the end of a body, say).
class RangeError : public GameError {
 public:
  explicit RangeError(const std::string& what = "range check error") : GameError(what) {}
};

class OverflowError : public GameError {
 public:
  explicit OverflowError(const std::string& what = "arithmetic overflow") : GameError(what) {}
};

// A text that should have been a number (or similar) was not.
class ConvertError : public GameError {
 public:
  explicit ConvertError(const std::string& what) : GameError(what) {}
};

}  // namespace xv

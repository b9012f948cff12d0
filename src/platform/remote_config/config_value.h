#pragma once
// ConfigValue: one remote setting as the service delivers it, a text read as the type the
// game expects. A text that is not of that type reads as nothing.
#include <cstdint>
#include <optional>
#include <string>

namespace rp {

class ConfigValue {
 public:
  ConfigValue() = default;
  explicit ConfigValue(std::string text) : text_(std::move(text)) {}

  const std::string& StringValue() const { return text_; }
  // A whole number ("25", "-3"); nothing for "25.5", "abc" or "".
  std::optional<int64_t> LongValue() const;
  // "true", "t", "yes", "y", "on", "1" or "false", "f", "no", "n", "off", "0", in any case.
  std::optional<bool> BooleanValue() const;

 private:
  std::string text_;
};

}  // namespace rp

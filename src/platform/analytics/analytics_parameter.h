#pragma once
// One parameter of an analytics event: a name and a text, a whole number or a decimal.
#include <cstdint>
#include <string>
#include <variant>

namespace rp {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
};

}  // namespace rp

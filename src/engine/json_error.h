#pragma once
// Turns the JSON reader's parse exception into the words our content errors use:
// "line 2, column 11: syntax error while parsing value - invalid literal; last read: ...".
#include <string>

#include <nlohmann/json.hpp>

namespace rp {

// The position and problem of a parse error, without the reader's exception prefix.
std::string DescribeParseError(const nlohmann::json::parse_error& error);

}  // namespace rp

/*
 * Cuts the parser's text after "parse error at " or "parse error: "; a text with neither comes
 * back whole.
 */
#include "engine/json_error.h"

namespace rp {

std::string DescribeParseError(const nlohmann::json::parse_error& error) {
  std::string what = error.what();
  for (const char* lead : {"parse error at ", "parse error: "}) {
    size_t at = what.find(lead);
    if (at != std::string::npos) return what.substr(at + std::char_traits<char>::length(lead));
  }
  return what;
}

}  // namespace rp

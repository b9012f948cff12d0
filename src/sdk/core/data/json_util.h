#pragma once
// JsonUtil: the SDK's one way of turning values into JSON text and back, so that the wire
// and disk formats agree: compact text, members under their own names, null members
// written as null, enumerations as integers, date-times as "yyyy-MM-dd HH:mm:sszzz"
// (KDateTime). Type names are never written, and a "$type" member in a reply or a file is
// just data: it never chooses what gets built.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kovrin {

class JsonUtil {
 public:
  // Compact JSON text; bytes that are not UTF-8 are replaced rather than failing.
  static std::string ToJson(const nlohmann::json& value);
  template <class T>
  static std::string ToJson(const T& value) {
    return ToJson(nlohmann::json(value));
  }
  // Parses text; throws nlohmann::json::exception on text that is not JSON.
  static nlohmann::json Parse(std::string_view text);
  // Parses text as a T; throws when it is not JSON or not a T.
  template <class T>
  static T FromJson(std::string_view text) {
    return Parse(text).get<T>();
  }
};

}  // namespace kovrin

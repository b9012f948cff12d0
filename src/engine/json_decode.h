#pragma once
// Reads engine value types out of JSON with the error words content errors use. Template
// fields (FieldReader) and data assets share these, so a bad value reads the same in both.
// Accepted shapes: bool; int (a whole number); float, double; std::string; Vec2 ([x, y] or
// {"x": .., "y": ..}); Vec3 ([x, y], [x, y, z] or {"x", "y", "z"}); Color ("#RRGGBB",
// "#RRGGBBAA", [r, g, b] or [r, g, b, a] with channels 0..1); enums (their number, or their
// name through EnumNames<E>); std::vector and std::map<std::string, T> of those.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/enum_names.h"
#include "engine/math.h"

namespace rp {

// Why a value could not be read: `where` is the JSON path below it ("/2/x", often empty),
// `what` the problem ("expected a number, found string").
struct DecodeError {
  std::string where;
  std::string what;
};

// Each returns false and fills `error` on a wrong shape, leaving `out` unspecified.
bool DecodeJson(const nlohmann::json& j, bool& out, DecodeError& error);
bool DecodeJson(const nlohmann::json& j, int& out, DecodeError& error);
bool DecodeJson(const nlohmann::json& j, float& out, DecodeError& error);
bool DecodeJson(const nlohmann::json& j, double& out, DecodeError& error);
bool DecodeJson(const nlohmann::json& j, std::string& out, DecodeError& error);
bool DecodeJson(const nlohmann::json& j, Vec2& out, DecodeError& error);
bool DecodeJson(const nlohmann::json& j, Vec3& out, DecodeError& error);
bool DecodeJson(const nlohmann::json& j, Color& out, DecodeError& error);
template <class E>
  requires std::is_enum_v<E>
bool DecodeJson(const nlohmann::json& j, E& out, DecodeError& error);
template <class T>
bool DecodeJson(const nlohmann::json& j, std::vector<T>& out, DecodeError& error);
template <class T>
bool DecodeJson(const nlohmann::json& j, std::map<std::string, T>& out, DecodeError& error);

// "expected <what>, found <the JSON type of j>".
std::string ExpectedText(const char* what, const nlohmann::json& j);

template <class E>
  requires std::is_enum_v<E>
bool DecodeJson(const nlohmann::json& j, E& out, DecodeError& error) {
  using Names = EnumNames<E>;
  constexpr bool hasNames = requires(std::string_view s) { { Names::FromName(s) } -> std::same_as<std::optional<E>>; };
  if (j.is_string() && hasNames) {
    if constexpr (hasNames) {
      const std::string& name = j.get_ref<const std::string&>();
      if (auto v = Names::FromName(name)) {
        out = *v;
        return true;
      }
      error.what = "no such name \"" + name + "\"";
    }
    return false;
  }
  int number = 0;
  if (!DecodeJson(j, number, error)) {
    if (hasNames) error.what = ExpectedText("a number or a name", j);
    return false;
  }
  if constexpr (requires(int i) { { Names::FromInt(i) } -> std::same_as<std::optional<E>>; }) {
    auto v = Names::FromInt(number);
    if (!v) {
      error.what = "no such value " + std::to_string(number);
      return false;
    }
    out = *v;
  } else {
    out = static_cast<E>(number);
  }
  return true;
}

template <class T>
bool DecodeJson(const nlohmann::json& j, std::vector<T>& out, DecodeError& error) {
  if (!j.is_array()) {
    error.what = ExpectedText("a list", j);
    return false;
  }
  out.clear();
  out.reserve(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    T item{};
    if (!DecodeJson(j[i], item, error)) {
      error.where = "/" + std::to_string(i) + error.where;
      return false;
    }
    out.push_back(std::move(item));
  }
  return true;
}

template <class T>
bool DecodeJson(const nlohmann::json& j, std::map<std::string, T>& out, DecodeError& error) {
  if (!j.is_object()) {
    error.what = ExpectedText("an object", j);
    return false;
  }
  out.clear();
  for (const auto& [key, value] : j.items()) {
    T item{};
    if (!DecodeJson(value, item, error)) {
      error.where = "/" + key + error.where;
      return false;
    }
    out.emplace(key, std::move(item));
  }
  return true;
}

}  // namespace rp

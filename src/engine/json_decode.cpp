/*
 * Turns single JSON values into C++ scalars, vectors and colours. The scalar overloads test the
 * JSON type before converting, so a text or a list where a number belongs gives an error text
 * instead of making the library's get throw. The vector and colour overloads collect floats in a
 * local array through ReadFloats and assign `out` once the whole value has passed. Nothing here
 * touches error.where; the list and map templates prepend their own path step to it.
 */
#include "engine/json_decode.h"

#include <cmath>
#include <limits>

namespace rp {

using nlohmann::json;

std::string ExpectedText(const char* what, const json& j) {
  return std::string("expected ") + what + ", found " + (j.is_number() ? "number" : j.type_name());
}

bool DecodeJson(const json& j, bool& out, DecodeError& error) {
  if (!j.is_boolean()) {
    error.what = ExpectedText("true or false", j);
    return false;
  }
  out = j.get<bool>();
  return true;
}

bool DecodeJson(const json& j, int& out, DecodeError& error) {
  // is_number_integer() is true for unsigned values as well, so this test has to come first: read
  // as int64_t, 18446744073709551615 would become -1 and pass the range check.
  if (j.is_number_unsigned()) {
    if (j.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max())) {
      out = static_cast<int>(j.get<uint64_t>());
      return true;
    }
  } else if (j.is_number_integer()) {
    int64_t v = j.get<int64_t>();
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
      out = static_cast<int>(v);
      return true;
    }
  } else if (j.is_number_float()) {
    // Generators may write 3.0 for 3; anything with a fraction is a mistake.
    double v = j.get<double>();
    // The range is checked before the cast because casting an out-of-range double to int is
    // undefined. 3.0 and 1e3 pass, 3.5 fails on floor and 1e10 on the range.
    if (std::floor(v) == v && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
      out = static_cast<int>(v);
      return true;
    }
  }
  // A refused number is quoted by value, as in "found 3000000000", since "found number" would not
  // tell why it was refused.
  error.what = j.is_number() ? "expected a whole number, found " + j.dump() : ExpectedText("a whole number", j);
  return false;
}

bool DecodeJson(const json& j, double& out, DecodeError& error) {
  if (!j.is_number()) {
    error.what = ExpectedText("a number", j);
    return false;
  }
  out = j.get<double>();
  return true;
}

bool DecodeJson(const json& j, float& out, DecodeError& error) {
  double v = 0;
  if (!DecodeJson(j, v, error)) return false;
  out = static_cast<float>(v);
  return true;
}

bool DecodeJson(const json& j, std::string& out, DecodeError& error) {
  if (!j.is_string()) {
    error.what = ExpectedText("a text", j);
    return false;
  }
  out = j.get<std::string>();
  return true;
}

namespace {

// Fills up to `count` floats from [a, b, ...] (at least `least` of them) or from the named
// members of an object (only the first `least` are required).
bool ReadFloats(const json& j, float* out, size_t least, size_t count, const char* const* names) {
  if (j.is_array()) {
    // [1, 2] read as a Vec3 leaves out[2] at the caller's preset, so callers must initialise the
    // whole array.
    if (j.size() < least || j.size() > count) return false;
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) return false;
      out[i] = j[i].get<float>();
    }
    return true;
  }
  if (j.is_object()) {
    for (size_t i = 0; i < count; ++i) {
      auto it = j.find(names[i]);
      if (it == j.end()) {
        if (i < least) return false;
        continue;
      }
      if (!it->is_number()) return false;
      out[i] = it->get<float>();
    }
    // Refuses unknown members: {"x": 1, "y": 2, "Z": 3} fails instead of loading with z at 0.
    for (const auto& [key, value] : j.items()) {
      bool known = false;
      for (size_t i = 0; i < count; ++i) known = known || key == names[i];
      if (!known) return false;
    }
    return true;
  }
  return false;
}

constexpr const char* kXyz[] = {"x", "y", "z"};
constexpr const char* kRgba[] = {"r", "g", "b", "a"};

}  // namespace

bool DecodeJson(const json& j, Vec2& out, DecodeError& error) {
  float v[2] = {0, 0};
  // A count of 2 hides the name "z", so an object with a z member is refused, as is a list of
  // three.
  if (!ReadFloats(j, v, 2, 2, kXyz)) {
    error.what = "expected [x, y] or {\"x\": .., \"y\": ..}";
    return false;
  }
  out = {v[0], v[1]};
  return true;
}

bool DecodeJson(const json& j, Vec3& out, DecodeError& error) {
  float v[3] = {0, 0, 0};
  if (!ReadFloats(j, v, 2, 3, kXyz)) {
    error.what = "expected [x, y, z] or {\"x\": .., \"y\": .., \"z\": ..}";
    return false;
  }
  out = {v[0], v[1], v[2]};
  return true;
}

bool DecodeJson(const json& j, Color& out, DecodeError& error) {
  if (j.is_string()) {
    if (Color::FromHex(j.get_ref<const std::string&>().c_str(), &out)) return true;
    error.what = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + j.get<std::string>() + "\"";
    return false;
  }
  // Alpha is preset to 1, so a colour given without it is opaque.
  float v[4] = {0, 0, 0, 1};
  if (!ReadFloats(j, v, 3, 4, kRgba)) {
    error.what = "expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]";
    return false;
  }
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

}  // namespace rp

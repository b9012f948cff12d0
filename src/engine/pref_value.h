#pragma once
// One value of the preference store and its form in the file: {"i": 3}, {"f": 0.5} or
// {"s": "text"}. Floats keep their exact bits (non-finite ones are written as
// {"fbits": <uint32>}); strings that are not valid UTF-8 are written as {"sx": "<hex>"} so
// any byte string survives. Also the conversions between the three types that lose
// nothing, for a value stored with one type and asked for with another.
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace rp {

using PrefValue = std::variant<int, float, std::string>;

// The file form of a value.
nlohmann::json EncodePrefValue(const PrefValue& value);
// The value of a file entry; nullopt when the entry has another shape, with `problem`
// saying what was wrong ("expected ...").
std::optional<PrefValue> DecodePrefValue(const nlohmann::json& entry, std::string& problem);

// The value as the type asked for, when the conversion loses nothing: an int and a float
// of the same number, a text that is exactly how the number is written ("500", "0.25").
std::optional<int> PrefAsInt(const PrefValue& value);
std::optional<float> PrefAsFloat(const PrefValue& value);
std::optional<std::string> PrefAsString(const PrefValue& value);

// "a whole number", "a number", "text": how messages name the types.
const char* PrefTypeWord(const PrefValue& value);
// The value for a message: 500, 0.25, "text".
std::string PrefValueText(const PrefValue& value);

bool IsValidUtf8(const std::string& text);
// Lower-case hex of the bytes, two digits each.
std::string ToHex(const std::string& bytes);

}  // namespace rp

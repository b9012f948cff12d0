/*
 * Implements typed reading of a JSON tree, where each node carries its value and its path.
 * Indexing yields child nodes, and the Read functions check the shape before they write, so a
 * rejected value leaves the caller's default in place. Errors go through the shared DataReader
 * into the list its creator supplied. A missing node fails silently, while a present value of the
 * wrong shape is reported.
 */
#include "core/data/data_reader.h"

#include <cmath>
#include <limits>

#include "engine/render/sprite.h"

namespace rp {

namespace {
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
}  // namespace

DataNode DataReader::Root(const nlohmann::json& root) { return DataNode(*this, &root, ""); }

void DataReader::Error(const std::string& path, const std::string& what) {
  // The root's path is empty, so it is shown as "/".
  errors_.push_back(source_ + ": " + (path.empty() ? std::string("/") : path) + ": " + what);
}

std::optional<std::string> DataAssetRootProblem(const nlohmann::json& root, const std::string& source) {
  if (root.is_object()) return std::nullopt;
  return source + ": expected a JSON object at the top";
}

std::string DataNode::EscapeKey(const std::string& key) {
  // JSON Pointer escaping keeps a slash inside a key from looking like a new level: "a/b~c"
  // becomes "a~1b~0c".
  std::string out;
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

DataNode DataNode::operator[](const char* key) const {
  // A missing node still gets a path, so lookups can be chained without checks; the final Read
  // just returns false.
  if (!json_ || !json_->is_object()) return DataNode(*reader_, nullptr, path_ + "/" + key);
  auto it = json_->find(key);
  return DataNode(*reader_, it == json_->end() ? nullptr : &*it, path_ + "/" + EscapeKey(key));
}

bool DataNode::IsObject() const {
  if (!json_) return false;
  if (json_->is_object()) return true;
  Error("expected an object");
  return false;
}

bool DataNode::IsList() const {
  if (!json_) return false;
  if (json_->is_array()) return true;
  Error("expected a list");
  return false;
}

bool DataNode::Read(int& out) const {
  if (!json_) return false;
  if (json_->is_number()) {
    const double v = json_->get<double>();
    // Whole values written as decimals pass, so 3.0 reads as 3, while 3.5 and 3000000000 are
    // refused. The range test must precede the cast, because converting an out-of-range double to
    // int is undefined.
    if (v == std::floor(v) && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
      out = int(v);
      return true;
    }
  }
  Error("expected a whole number");
  return false;
}

bool DataNode::Read(float& out) const {
  if (!json_) return false;
  if (json_->is_number()) {
    out = json_->get<float>();
    return true;
  }
  Error("expected a number");
  return false;
}

bool DataNode::Read(bool& out) const {
  if (!json_) return false;
  if (json_->is_boolean()) {
    out = json_->get<bool>();
    return true;
  }
  Error("expected true or false");
  return false;
}

bool DataNode::Read(std::string& out) const {
  if (!json_) return false;
  if (json_->is_string()) {
    out = json_->get<std::string>();
    return true;
  }
  Error("expected a text");
  return false;
}

bool DataNode::Read(Vec2& out) const {
  if (!json_) return false;
  const nlohmann::json& j = *json_;
  if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
  }
  // Exactly two members are allowed, so an object with an extra "z" is refused.
  if (j.is_object() && j.size() == 2 && j.contains("x") && j.contains("y") && j["x"].is_number() && j["y"].is_number()) {
    out = {j["x"].get<float>(), j["y"].get<float>()};
    return true;
  }
  Error("expected a point [x, y]");
  return false;
}

bool DataNode::Read(Color& out) const {
  if (!json_) return false;
  const nlohmann::json& j = *json_;
  if (j.is_string()) {
    const std::string text = j.get<std::string>();
    // A string that does not parse falls through to the shared error at the end.
    if (Color::FromHex(text.c_str(), &out)) return true;
  } else if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    // Alpha starts at 1, so a three-channel list is opaque.
    float c[4] = {0, 0, 0, 1};
    bool ok = true;
    for (size_t i = 0; i < j.size(); ++i) {
      // Once one channel fails, ok stays false and nothing reaches out; [0.5, 2, 0] is refused as
      // a whole.
      ok = ok && j[i].is_number() && j[i].get<float>() >= 0 && j[i].get<float>() <= 1;
      if (ok) c[i] = j[i].get<float>();
    }
    if (ok) {
      out = {c[0], c[1], c[2], c[3]};
      return true;
    }
  }
  Error("expected a colour \"#RRGGBB[AA]\" or [r, g, b, a] from 0 to 1");
  return false;
}

bool DataNode::Read(TypeOfAction& out) const {
  if (!json_) return false;
  if (json_->is_string()) {
    const std::string name = json_->get<std::string>();
    if (auto kind = TypeOfActionFromName(name)) {
      out = *kind;
      return true;
    }
    Error("no action kind named " + Quoted(name));
    return false;
  }
  if (json_->is_number_integer()) {
    const int64_t number = json_->get<int64_t>();
    // Checked as 64-bit before the conversion, so a huge number cannot wrap into a valid kind.
    // Unlike the int reader, this one refuses 2.0, which is not a JSON integer.
    if (number >= 0 && number < kTypeOfActionCount) {
      out = TypeOfAction(number);
      return true;
    }
  }
  Error(json_->is_number() ? "no action kind numbered " + json_->dump() : std::string("expected an action kind (its number or name)"));
  return false;
}

bool DataNode::ReadEnumValue(int& out, std::span<const std::string_view> names, const char* what) const {
  if (!json_) return false;
  if (json_->is_string()) {
    const std::string name = json_->get<std::string>();
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) {
        // The position in names is the enum value, so the table must follow the enum's order.
        out = int(i);
        return true;
      }
    Error(std::string("no ") + what + " named " + Quoted(name));
    return false;
  }
  if (json_->is_number_integer() && json_->get<int64_t>() >= 0 && json_->get<int64_t>() < int64_t(names.size())) {
    out = json_->get<int>();
    return true;
  }
  Error(json_->is_number() ? std::string("no ") + what + " numbered " + json_->dump()
                           : std::string("expected a ") + what + " (its number or name)");
  return false;
}

bool DataNode::ReadPath(std::string& out, const char* what) const {
  if (!json_) return false;
  // An explicit null counts as read and gives an empty path, unlike a missing field, which returns
  // false.
  if (json_->is_null()) {
    out.clear();
    return true;
  }
  if (json_->is_string()) {
    out = json_->get<std::string>();
    return true;
  }
  Error(std::string("expected the resource path of a ") + what);
  return false;
}

// Returns false so that callers can report and fail in one statement.
bool DataNode::MissingAsset(const char* what, const std::string& path) const {
  Error(std::string("no such ") + what + " " + Quoted(path));
  return false;
}

bool DataNode::BadAsset(const char* what, const std::string& path, const std::string& inner) const {
  Error(std::string("cannot load ") + what + " " + Quoted(path) + (inner.empty() ? "" : " (" + inner + ")"));
  return false;
}

bool DataNode::ReadSprite(std::shared_ptr<Sprite>& out) const { return ReadAsset<Sprite>(out, "sprite"); }

bool DataNode::ReadSound(std::string& out) const {
  // The path goes into a local first, so a sound that cannot be found leaves out as it was. An
  // empty path skips the lookup and clears out.
  std::string path;
  if (!ReadPath(path, "sound")) return false;
  if (!path.empty() && !reader_->resources().ResolveRelative(path, {"", ".ogg", ".wav"})) return MissingAsset("sound", path);
  out = path;
  return true;
}

}  // namespace rp

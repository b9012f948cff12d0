#pragma once
// Reading the game's data assets from their JSON trees. A missing field keeps the C++
// default, a field nobody reads is ignored, and a field of the wrong shape records
// "<file>: <json path>: <what>" (e.g. `resources/SO_DATA/3/DataOptionChar.json:
// /data/Lip/_data/2/icon: no such sprite "Options/lip_7.svg"`) and keeps the default, so
// one bad entry never costs the whole asset.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/type_of_action.h"
#include "engine/math.h"
#include "engine/resources.h"

namespace rp {

class Sprite;
class DataNode;

// The context of one asset being read: where errors go and what they name.
class DataReader {
 public:
  DataReader(Resources& resources, std::string source, std::vector<std::string>& errors)
      : resources_(resources), source_(std::move(source)), errors_(errors) {}
  DataNode Root(const nlohmann::json& root);
  // Records "<source>: <path>: <what>".
  void Error(const std::string& path, const std::string& what);
  Resources& resources() const { return resources_; }
  const std::string& source() const { return source_; }

 private:
  Resources& resources_;
  std::string source_;
  std::vector<std::string>& errors_;
};

// One place in the tree: a JSON value (or nothing, for a missing field) and its path.
// Every Read leaves `out` alone when the node is missing and returns whether it read.
class DataNode {
 public:
  DataNode(DataReader& reader, const nlohmann::json* json, std::string path)
      : reader_(&reader), json_(json), path_(std::move(path)) {}

  bool present() const { return json_ != nullptr; }
  const std::string& path() const { return path_; }
  const nlohmann::json* json() const { return json_; }
  DataReader& reader() const { return *reader_; }
  void Error(const std::string& what) const { reader_->Error(path_, what); }

  // A field of this object; missing when absent or when this is not an object.
  DataNode operator[](const char* key) const;
  // True for an object; a present non-object records "expected an object".
  bool IsObject() const;

  bool Read(int& out) const;
  bool Read(float& out) const;
  bool Read(bool& out) const;
  bool Read(std::string& out) const;
  bool Read(Vec2& out) const;   // [x, y] or {"x": .., "y": ..}
  bool Read(Color& out) const;  // "#RRGGBB[AA]" or [r, g, b(, a)] with channels 0..1
  bool Read(TypeOfAction& out) const;  // its number or its name ("Lip")
  // An enumeration given by number or by one of `names` (index = value).
  template <class E>
  bool ReadEnum(E& out, std::span<const std::string_view> names, const char* what) const {
    int value = 0;
    if (!ReadEnumValue(value, names, what)) return false;
    out = E(value);
    return true;
  }
  // A sprite by resource path; "" or null is no sprite.
  bool ReadSprite(std::shared_ptr<Sprite>& out) const;
  // An audio clip by resource path, kept as the path; "" or null is no sound.
  bool ReadSound(std::string& out) const;
  // Another loadable asset by resource path (Resources::TryLoad), shared through the cache.
  // `what` names it in errors ("no such option list ...").
  template <class T>
  bool ReadAsset(std::shared_ptr<T>& out, const char* what = ResourceKind<T>()) const {
    std::string path;
    if (!ReadPath(path, what)) return false;
    if (path.empty()) return true;
    if (!reader_->resources().ResolveRelative(path)) return MissingAsset(what, path);
    std::string inner;
    auto value = reader_->resources().TryLoad<T>(path, &inner);
    if (!value) return BadAsset(what, path, inner);
    out = std::move(value);
    return true;
  }

  // Calls item(element) for each element of a list; a present non-list records
  // "expected a list".
  template <class F>
  void ForEachElement(F&& item) const {
    if (!IsList()) return;
    for (size_t i = 0; i < json_->size(); ++i) item(DataNode(*reader_, &(*json_)[i], path_ + "/" + std::to_string(i)));
  }
  // Calls member(key, value) for each member of an object.
  template <class F>
  void ForEachMember(F&& member) const {
    if (!IsObject()) return;
    for (auto it = json_->begin(); it != json_->end(); ++it) member(it.key(), DataNode(*reader_, &it.value(), path_ + "/" + EscapeKey(it.key())));
  }
  // A list whose elements each keep their slot: a bad element stays `T{}` (entry i of a
  // per-pick list must keep serving pick i).
  template <class T, class F>
  void ReadList(std::vector<T>& out, F&& readItem) const {
    if (!IsList()) return;
    out.clear();
    ForEachElement([&](const DataNode& e) {
      out.emplace_back();
      readItem(e, out.back());
    });
  }
  template <class T>
  void ReadList(std::vector<T>& out) const {
    ReadList(out, [](const DataNode& e, T& v) { e.Read(v); });
  }

 private:
  bool IsList() const;
  bool ReadPath(std::string& out, const char* what) const;
  bool ReadEnumValue(int& out, std::span<const std::string_view> names, const char* what) const;
  bool MissingAsset(const char* what, const std::string& path) const;
  bool BadAsset(const char* what, const std::string& path, const std::string& inner) const;
  static std::string EscapeKey(const std::string& key);

  DataReader* reader_;
  const nlohmann::json* json_;
  std::string path_;
};

// Builds a T from an in-memory tree with T::Read; `errors` collects the field errors.
// The text naming why a data asset's file cannot be used at all (nullopt when it can).
std::optional<std::string> DataAssetRootProblem(const nlohmann::json& root, const std::string& source);

// Builds a T from an in-memory tree with T::Read; `errors` collects the field errors (a
// top level that is not an object is one, and leaves every field at its default).
template <class T>
std::shared_ptr<T> ParseDataAsset(const nlohmann::json& root, const std::string& source, Resources& resources, std::vector<std::string>& errors) {
  auto asset = std::make_shared<T>();
  if (auto problem = DataAssetRootProblem(root, source)) {
    errors.push_back(*problem);
    return asset;
  }
  DataReader reader(resources, source, errors);
  T::Read(reader.Root(root), *asset);
  return asset;
}

// The LoadResource of every data asset: reads the JSON at `path` and builds a T; field
// errors are reported (logged once) and the asset still loads with defaults; a missing or
// unreadable file, or a top level that is not an object, yields null with `error` set.
template <class T>
std::shared_ptr<T> LoadDataAsset(Resources& resources, const std::string& path, std::string& error) {
  auto json = resources.LoadJson(path, error);
  if (!json) return nullptr;
  const std::string source = resources.DisplayName(path, {"", ".json"});
  if (auto problem = DataAssetRootProblem(*json, source)) {
    error = *problem;
    return nullptr;
  }
  std::vector<std::string> errors;
  auto asset = ParseDataAsset<T>(*json, source, resources, errors);
  for (const auto& e : errors) resources.ReportError(path, e);
  return asset;
}

}  // namespace rp

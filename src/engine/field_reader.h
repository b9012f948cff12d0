#pragma once
// Reads one component's fields from its JSON node inside a template. Missing keys (and
// null values) leave the C++ default; a key of the wrong shape logs
// "<file>: <json path>/<key>: <what>" and keeps the default; keys nobody read are warned
// about ("<file>: <json path>: unknown field "k"") when the reader is destroyed. The
// reader lives only while the loader runs; references to objects of the template are
// collected and bound once the whole template is built.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/json_decode.h"
#include "engine/ref.h"
#include "engine/resources.h"

namespace rp {

class Engine;

class FieldReader {
 public:
  // `node` and `templateRoot` must outlive the reader; `jsonPath` is the node's place in
  // its file ("/children/0/components/1", "" for the root).
  FieldReader(Engine& engine, const nlohmann::json& node, std::string source, std::string jsonPath, GameObject& templateRoot);
  FieldReader(const FieldReader&) = delete;
  FieldReader& operator=(const FieldReader&) = delete;
  ~FieldReader();

  // bool, int, float, double, std::string, Vec2, Vec3, Color ("#RRGGBB[AA]" or [r,g,b,a]),
  // enums (their number, or their name through EnumNames<E>), std::vector of those and
  // std::map<std::string, T> (see json_decode.h).
  template <class T>
  void Read(const char* key, T& out) {
    const nlohmann::json* j = Raw(key);
    if (!j || j->is_null()) return;
    T value = out;
    DecodeError error;
    if (DecodeJson(*j, value, error)) out = std::move(value);
    else Error(std::string(key) + error.where, error.what);
  }
  // An asset by resource path: resources().Load<T>(path). "" or null leaves it empty; a
  // path that does not load logs `no such <kind> "<path>"` at this key.
  template <class T>
  void Asset(const char* key, std::shared_ptr<T>& out) {
    std::string path;
    if (ReadAssetPath(key, path)) out = LoadAsset<T>(key, path);
  }
  // A list of asset paths; an entry that does not load stays null so indices hold.
  template <class T>
  void AssetList(const char* key, std::vector<std::shared_ptr<T>>& out) {
    std::vector<std::string> paths;
    if (!ReadAssetPaths(key, paths)) return;
    out.clear();
    for (size_t i = 0; i < paths.size(); ++i)
      out.push_back(paths[i].empty() ? nullptr : LoadAsset<T>(std::string(key) + "/" + std::to_string(i), paths[i]));
  }
  // An object of the same template by child path from the template root ("" = the root);
  // resolved once the whole tree is built.
  void Object(const char* key, Ref<GameObject>& out);
  // Objects by child paths; an entry not found stays null so indices hold.
  void ObjectList(const char* key, std::vector<Ref<GameObject>>& out);
  // A component on an object of the same template, by child path.
  template <class C>
  void ComponentRef(const char* key, Ref<C>& out) {
    Defer(key, [&out](GameObject* go) {
      out = Ref<C>(go ? go->GetComponent<C>() : nullptr);
      return out.get() != nullptr;
    });
  }
  // Components by child paths; an entry not found stays null so indices hold.
  template <class C>
  void ComponentList(const char* key, std::vector<Ref<C>>& out) {
    DeferList(key, [&out] { out.clear(); }, [&out](GameObject* go) {
      out.emplace_back(go ? go->GetComponent<C>() : nullptr);
      return out.back().get() != nullptr;
    });
  }

  bool Has(const char* key) const;
  // The raw value of a key (null when absent); marks the key read.
  const nlohmann::json* Raw(const char* key);
  // Logs a content error at `key` of this node ("" = the node itself).
  void Error(const std::string& key, const std::string& what);
  Engine& engine() const { return engine_; }
  Resources& resources() const;
  const std::string& source() const { return source_; }
  const std::string& jsonPath() const { return path_; }

  // A reference waiting for the template to be complete. `bind` gets the object found
  // (null when none) and says whether the reference could be set.
  struct PendingRef {
    GameObject* root = nullptr;
    std::string where;  // "<file>: <json path>/<key>", for errors
    std::string path;   // child path from root
    bool valid = true;  // false: the entry itself was malformed (already reported)
    std::function<bool(GameObject*)> bind;
  };
  // Hands the collected references to the template builder. A reader whose references
  // are never taken binds them itself when destroyed.
  std::vector<PendingRef> TakeRefs() { return std::move(refs_); }
  // Binds references, logging `no object at path "X"` for those not found.
  static void ResolveRefs(Resources& resources, std::vector<PendingRef>& refs);
  // Reports why the asset path at `where` ("<file>: <json path>/<key>") did not load:
  // `no such <kind> "<path>"`, or, for a file that exists but is broken, its own error too.
  static void ReportLoadFailure(Resources& resources, const std::string& where, const std::string& path, const char* kind, const std::string& error);

 private:
  void Defer(const char* key, std::function<bool(GameObject*)> bind);
  void DeferList(const char* key, std::function<void()> clear, std::function<bool(GameObject*)> bind);
  bool ReadAssetPath(const char* key, std::string& path);
  bool ReadAssetPaths(const char* key, std::vector<std::string>& paths);
  std::string Where(const std::string& key) const;
  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& key, const std::string& path) {
    std::string error;
    std::shared_ptr<T> value = resources().TryLoad<T>(path, &error);
    if (!value) ReportLoadFailure(resources(), Where(key), path, ResourceKind<T>(), error);
    return value;
  }

  Engine& engine_;
  const nlohmann::json& node_;
  std::string source_, path_;
  GameObject& root_;
  // Values of the keys read so far; a handful per component, so a flat list beats a set.
  std::vector<const nlohmann::json*> read_;
  std::vector<PendingRef> refs_;
};

}  // namespace rp

/*
 * Reads one component's JSON node, noting each value looked up so that leftover keys can be
 * reported when the reader is destroyed. The typed reads and the path helpers all fetch through
 * Raw, which does the noting. Objects of the template may not exist yet while fields are read, so
 * Defer and DeferList only queue a PendingRef. ResolveRefs binds that queue later, called with the
 * references given out by TakeRefs or by the destructor for those still here.
 */
#include "engine/field_reader.h"

#include <algorithm>

#include "engine/engine.h"

namespace rp {

FieldReader::FieldReader(Engine& engine, const nlohmann::json& node, std::string source, std::string jsonPath, GameObject& templateRoot)
    : engine_(engine), node_(node), source_(std::move(source)), path_(std::move(jsonPath)), root_(templateRoot) {
  read_.reserve(node.is_object() ? node.size() : 0);
}

FieldReader::~FieldReader() {
  // Raw notes a value only once, so equal sizes mean that every key was read and the search can be
  // skipped. A "type" key is exempt from the warning.
  if (node_.is_object() && read_.size() < node_.size())
    for (auto it = node_.begin(); it != node_.end(); ++it)
      if (std::find(read_.begin(), read_.end(), &*it) == read_.end() && it.key() != "type")
        resources().ReportWarning(source_ + ": " + (path_.empty() ? "/" : path_) + ": unknown field \"" + it.key() + "\"");
  // The bindings write through references to the caller's fields, so those fields must still be
  // alive here.
  if (!refs_.empty()) ResolveRefs(resources(), refs_);
}

Resources& FieldReader::resources() const { return engine_.resources(); }

bool FieldReader::Has(const char* key) const { return node_.is_object() && node_.contains(key); }

// Identity is the address of the value inside node_, so the node must not be modified while the
// reader lives.
const nlohmann::json* FieldReader::Raw(const char* key) {
  if (!node_.is_object()) return nullptr;
  auto it = node_.find(key);
  if (it == node_.end()) return nullptr;
  const nlohmann::json* value = &*it;
  if (std::find(read_.begin(), read_.end(), value) == read_.end()) read_.push_back(value);
  return value;
}

// With source "a.json" and path "/children/0", key "x" gives "a.json: /children/0/x"; with path
// and key both empty it gives "a.json: /".
std::string FieldReader::Where(const std::string& key) const {
  return source_ + ": " + (key.empty() ? (path_.empty() ? "/" : path_) : path_ + "/" + key);
}

void FieldReader::Error(const std::string& key, const std::string& what) {
  resources().ReportError(source_, Where(key) + ": " + what);
}

// An empty string returns false just like null or a wrong type, so Asset leaves its output
// untouched in all these cases.
bool FieldReader::ReadAssetPath(const char* key, std::string& path) {
  const nlohmann::json* j = Raw(key);
  if (!j || j->is_null()) return false;
  if (!j->is_string()) {
    Error(key, ExpectedText("a resource path", *j));
    return false;
  }
  path = j->get<std::string>();
  return !path.empty();
}

// A null entry becomes an empty path to hold its index, but an entry of another wrong type rejects
// the whole list, and AssetList then keeps its old contents.
bool FieldReader::ReadAssetPaths(const char* key, std::vector<std::string>& paths) {
  const nlohmann::json* j = Raw(key);
  if (!j || j->is_null()) return false;
  if (!j->is_array()) {
    Error(key, ExpectedText("a list of resource paths", *j));
    return false;
  }
  for (size_t i = 0; i < j->size(); ++i) {
    const auto& item = (*j)[i];
    if (!item.is_string() && !item.is_null()) {
      Error(std::string(key) + "/" + std::to_string(i), ExpectedText("a resource path", item));
      return false;
    }
    paths.push_back(item.is_string() ? item.get<std::string>() : std::string());
  }
  return true;
}

void FieldReader::ReportLoadFailure(Resources& resources, const std::string& where, const std::string& path, const char* kind, const std::string& error) {
  if (!Resources::IsSafePath(path)) {
    resources.ReportError(path, where + ": " + kind + " path \"" + path + "\" refused, it leaves the resources folder");
    return;
  }
  // A file that exists but does not load has its own error, naming that file.
  if (resources.Resolve(path, {"", ".json", ".svg", ".png", ".ogg", ".wav", ".ttf", ".txt"})) {
    resources.ReportError(path, error);
    resources.ReportError(path, where + ": " + kind + " \"" + path + "\" could not be loaded");
  } else {
    resources.ReportError(path, where + ": no such " + kind + " \"" + path + "\"");
  }
}

void FieldReader::Defer(const char* key, std::function<bool(GameObject*)> bind) {
  const nlohmann::json* j = Raw(key);
  if (!j || j->is_null()) return;
  if (!j->is_string()) {
    Error(key, ExpectedText("a child path", *j));
    return;
  }
  refs_.push_back(PendingRef{&root_, Where(key), j->get<std::string>(), true, std::move(bind)});
}

void FieldReader::DeferList(const char* key, std::function<void()> clear, std::function<bool(GameObject*)> bind) {
  const nlohmann::json* j = Raw(key);
  if (!j || j->is_null()) return;
  if (!j->is_array()) {
    Error(key, ExpectedText("a list of child paths", *j));
    return;
  }
  // Clearing happens now and the appends only at binding, so the list stays empty in between.
  clear();
  for (size_t i = 0; i < j->size(); ++i) {
    const auto& item = (*j)[i];
    std::string itemKey = std::string(key) + "/" + std::to_string(i);
    bool valid = item.is_string();
    if (!valid) Error(itemKey, ExpectedText("a child path", item));
    // A malformed entry is queued too, so that its null slot is appended in the right position.
    refs_.push_back(PendingRef{&root_, Where(itemKey), valid ? item.get<std::string>() : std::string(), valid, bind});
  }
}

void FieldReader::Object(const char* key, Ref<GameObject>& out) {
  Defer(key, [&out](GameObject* go) {
    out = Ref<GameObject>(go);
    return go != nullptr;
  });
}

void FieldReader::ObjectList(const char* key, std::vector<Ref<GameObject>>& out) {
  DeferList(key, [&out] { out.clear(); }, [&out](GameObject* go) {
    out.emplace_back(go);
    return go != nullptr;
  });
}

// Runs in queue order, which is what keeps list entries at their JSON indices.
void FieldReader::ResolveRefs(Resources& resources, std::vector<PendingRef>& refs) {
  for (auto& ref : refs) {
    if (!ref.valid) {
      // The result is ignored because the malformed entry was already reported.
      ref.bind(nullptr);
      continue;
    }
    GameObject* go = ref.root ? ref.root->FindChild(ref.path) : nullptr;
    // A false result has two causes, told apart by whether the object itself was found.
    if (ref.bind(go)) continue;
    if (!go) resources.ReportError("", ref.where + ": no object at path \"" + ref.path + "\"");
    else resources.ReportError("", ref.where + ": no such component on the object at path \"" + ref.path + "\"");
  }
  refs.clear();
}

}  // namespace rp

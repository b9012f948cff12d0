#pragma once
// Maps component type names used in templates ("SpriteRenderer", "AcneStick") to a factory
// and a field loader. Each source folder registers its types in one explicit function
// (RegisterEngineComponents here; the game's folders have their own), which the engine or
// the game calls at start-up: no static-initialisation tricks, and tests can build a
// registry of their own.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math.h"
#include "engine/ref.h"

namespace rp {

class Component;
class Engine;
class GameObject;
class Resources;

// Reads one component's fields from its JSON node. Missing keys leave the C++ default;
// a key of the wrong shape logs "<file>: <json path>: <what>" and keeps the default;
// keys nobody read are warned about when the reader finishes.
class FieldReader {
 public:
  FieldReader(Engine& engine, const nlohmann::json& node, std::string source, std::string jsonPath, GameObject& templateRoot);
  ~FieldReader();

  // bool, int, float, double, std::string, Vec2, Vec3, Color ("#RRGGBB[AA]" or [r,g,b,a]),
  // enums (as their number), and std::vector of those.
  template <class T>
  void Read(const char* key, T& out);
  // An asset by resource path: resources().Load<T>(path).
  template <class T>
  void Asset(const char* key, std::shared_ptr<T>& out);
  template <class T>
  void AssetList(const char* key, std::vector<std::shared_ptr<T>>& out);
  // An object of the same template by child path from the template root ("" = the root);
  // resolved once the whole tree is built.
  void Object(const char* key, Ref<GameObject>& out);
  void ObjectList(const char* key, std::vector<Ref<GameObject>>& out);
  // A component on an object of the same template, by child path.
  template <class C>
  void ComponentRef(const char* key, Ref<C>& out) {
    Defer(key, [&out](GameObject& go) { out = Ref<C>(FindComponent<C>(go)); return out.get() != nullptr; });
  }
  template <class C>
  void ComponentList(const char* key, std::vector<Ref<C>>& out) {
    DeferList(key, [&out](GameObject& go) { out.emplace_back(FindComponent<C>(go)); return out.back().get() != nullptr; });
  }

  bool Has(const char* key) const;
  const nlohmann::json* Raw(const char* key);  // marks the key read
  // Logs a content error at this node.
  void Error(const std::string& key, const std::string& what);
  Engine& engine() const { return engine_; }
  Resources& resources() const;
  const std::string& source() const { return source_; }

 private:
  template <class C>
  static C* FindComponent(GameObject& go);
  void Defer(const char* key, std::function<bool(GameObject&)> bind);
  void DeferList(const char* key, std::function<bool(GameObject&)> bind);

  Engine& engine_;
  const nlohmann::json& node_;
  std::string source_, path_;
  GameObject& root_;
  std::unordered_set<std::string> read_;
};

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  using Loader = std::function<void(Component&, FieldReader&)>;

  template <class T>
  void Add(const std::string& name, std::function<void(T&, FieldReader&)> load = {}) {
    entries_[name] = Entry{[] { return std::make_unique<T>(); },
                           [load](Component& c, FieldReader& r) { if (load) load(static_cast<T&>(c), r); }};
  }
  bool Has(const std::string& name) const { return entries_.count(name) != 0; }
  // Creates a component of that type name and loads its fields; null for an unknown type.
  std::unique_ptr<Component> Create(const std::string& name) const;
  void LoadFields(const std::string& name, Component& c, FieldReader& r) const;
  std::vector<std::string> names() const;

 private:
  struct Entry {
    Factory factory;
    Loader loader;
  };
  std::unordered_map<std::string, Entry> entries_;
};

// Registers the engine's own component types (sprites, colliders, UI, animation...).
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace rp

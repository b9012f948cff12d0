#pragma once
// Maps component type names used in templates ("SpriteRenderer", "AcneStick") to a factory
// and a field loader. Each source folder registers its types in one explicit function
// (RegisterEngineComponents here; the game's folders have their own), which the engine or
// the game calls at start-up: no static-initialisation tricks, and tests can build a
// registry of their own. The engine's registry is engine.Service<ComponentRegistry>();
// the Engine constructor fills it with the engine's own types.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/field_reader.h"

namespace rp {

class Component;

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  using Loader = std::function<void(Component&, FieldReader&)>;

  // Registers (or replaces) type T under `name`; `load` reads its fields from a template.
  template <class T>
  void Add(const std::string& name, std::function<void(T&, FieldReader&)> load = {}) {
    entries_[name] = Entry{[] { return std::make_unique<T>(); },
                           [load](Component& c, FieldReader& r) { if (load) load(static_cast<T&>(c), r); }};
  }
  bool Has(const std::string& name) const { return entries_.count(name) != 0; }
  // Creates a component of that type name, its fields at their C++ defaults; null for an
  // unknown type.
  std::unique_ptr<Component> Create(const std::string& name) const;
  // Reads the fields of a component created by Create(name); nothing for an unknown type.
  void LoadFields(const std::string& name, Component& c, FieldReader& r) const;
  // Every registered name, sorted.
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

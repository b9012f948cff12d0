#pragma once
// SingletonDontDestroy<T>: the base of every manager. One T per engine, found in the scene
// or created on first use, then held; once any T component has been destroyed (the game is
// shutting down), requests for T log a warning and yield null instead of rebuilding it.
// The per-type record lives in the current engine's services, so engines built one after
// another (tests) never see each other's managers.
#include <mutex>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/scene.h"

namespace rp {

// What one engine knows about one manager type.
struct SingletonRecord {
  Ref<Component> instance;
  bool applicationIsQuitting = false;
  std::recursive_mutex lock;  // only the main thread asks; recursive so Awake may ask again
};

// Per-engine table of singleton records, keyed by manager type.
struct SingletonRecords {
  std::unordered_map<std::type_index, SingletonRecord> byType;
  SingletonRecord& For(const std::type_info& type) { return byType[std::type_index(type)]; }
};

namespace singleton_detail {
// The plain class name of a type ("GameManager" for rp::GameManager).
std::string PlainTypeName(const std::type_info& type);
void LogDestroyedOnQuit(const std::string& typeName);
void LogMoreThanOne();
}  // namespace singleton_detail

template <class T>
class SingletonDontDestroy : public Component {
 public:
  // The manager's name in logs and in "[singleton]<name>": T::kTypeName when T declares
  // one, otherwise its class name without namespaces.
  static std::string TypeName() {
    if constexpr (requires { T::kTypeName; })
      return std::string(T::kTypeName);
    else
      return singleton_detail::PlainTypeName(typeid(T));
  }

  // The current engine's T: the recorded one, else the one placed in the scene, else a new
  // object "[singleton]<name>" that survives scene changes. Null after a T was destroyed,
  // or when no engine is alive.
  static T* Instance() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    SingletonRecord& record = engine->Service<SingletonRecords>().For(typeid(T));
    if (record.applicationIsQuitting) {
      singleton_detail::LogDestroyedOnQuit(TypeName());
      return nullptr;
    }
    std::lock_guard guard(record.lock);
    if (!record.instance) {
      Scene& scene = engine->scene();
      std::vector<T*> found = scene.FindObjectsOfType<T>(true);
      record.instance = found.empty() ? nullptr : found.front();
      if (found.size() > 1) {
        singleton_detail::LogMoreThanOne();
      } else if (found.empty()) {
        // Held in a batch so the record is set before T's Awake runs: an Awake that asks
        // for its own manager gets this object, not a second one.
        scene.BeginBatch();
        GameObject* go = scene.CreateObject("[singleton]" + TypeName());
        record.instance = go->AddComponent<T>();
        go->dontDestroyOnLoad = true;
        scene.EndBatch();
      }
    }
    return static_cast<T*>(record.instance.get());
  }

  // The current engine's T when one is recorded or placed in the scene; null otherwise.
  // Never creates one: for callers to whom a missing manager means the part is absent.
  static T* Existing() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    SingletonRecord& record = engine->Service<SingletonRecords>().For(typeid(T));
    if (record.applicationIsQuitting) return nullptr;
    std::lock_guard guard(record.lock);
    if (!record.instance) {
      std::vector<T*> found = engine->scene().FindObjectsOfType<T>(true);
      if (found.empty()) return nullptr;
      record.instance = found.front();
    }
    return static_cast<T*>(record.instance.get());
  }

  // Marks T as gone for this engine, then lets the manager clean up in OnDestroyManager.
  void OnDestroy() final {
    engine().template Service<SingletonRecords>().For(typeid(T)).applicationIsQuitting = true;
    OnDestroyManager();
  }

 protected:
  // The manager's own OnDestroy work.
  virtual void OnDestroyManager() {}
};

}  // namespace rp

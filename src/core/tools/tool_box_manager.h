#pragma once
// ToolBoxManager: brings out the tool of each action. Spawn looks the kind up in the spawn
// table (where each kind's tool appears), asks the tool families for the kind's template,
// creates it (with the template's own rotation) at the table's point and initializes it at
// once; kinds without a tool clear curToolSpawn and create nothing. Tools that hand over to
// a tool of their own (the acne stick's loop end) bring it out through SpawnTool. The spawn
// and box points are UI rectangles: their screen place is turned into the world point under
// it through the main camera (plain scene objects give their world position as it is).
#include <memory>
#include <span>

#include "core/data/type_of_action.h"
#include "common/singleton_dont_destroy.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace rp {

class GameObject;
class ISpawn;
class Template;

class ToolBoxManager : public SingletonDontDestroy<ToolBoxManager> {
 public:
  static constexpr const char* kTypeName = "ToolBoxManager";

  // Where the spawn table puts a kind's tool.
  enum class SpawnPlace {
    SpawnPoint,       // PosSpawnToolMakeUp (z = 0)
    TwiceSpawnPoint,  // (2x, 2y, 0) of the spawn point
    BoxPoint,         // PosSpawnBoxToolMakeUp, its z kept
  };
  // One row of the spawn table: the kind and where its tool appears.
  struct SpawnEntry {
    TypeOfAction kind;
    SpawnPlace place;
  };
  // The 31 kinds that bring a tool, in kind order.
  static std::span<const SpawnEntry> SpawnTable();

  Ref<GameObject> posSpawnToolMakeUp;  // where tools appear and fly back to
  Ref<GameObject> posSpawnBox;         // where boxes appear
  Ref<GameObject> posEndBox;           // where boxes go when done

  // Kind the developers' H key spawns. The engine has no keyboard input yet, so the key is
  // not wired and only templates set this.
  TypeOfAction toolTest = TypeOfAction::StickAcne;

  // The last tool spawned (null when the last kind had none, or once it is gone).
  ISpawn* curToolSpawn() const;

  // World point of posSpawnToolMakeUp with z = 0.
  Vec3 PosSpawnToolMakeUp() const;
  // World point of posSpawnBox.
  Vec3 PosSpawnBoxToolMakeUp() const;
  // World point of posEndBox.
  Vec3 PosEndBoxToolMakeUp() const;

  // Brings out the tool of `kind` and calls its Initialize; returns its root object, or
  // null when the kind has no tool (or no family brings it, which is logged).
  GameObject* Spawn(TypeOfAction kind);
  // Brings out a tool that another tool hands over to: creates `tmpl` at `position`, records
  // it as the spawned tool and initializes it. `what` names the tool in the error logged
  // when `tmpl` is null. Returns its root object, or null.
  GameObject* SpawnTool(const std::shared_ptr<Template>& tmpl, Vec3 position, const char* what);

 private:
  // Instantiates `tmpl` with its root at `position`, before anything in it wakes up.
  GameObject* Create(const Template& tmpl, Vec3 position);
  // World point under a UI rectangle (or a plain object's world position); `field` names
  // it in the error when it is not set.
  Vec3 WorldPointOf(const Ref<GameObject>& object, const char* field) const;

  Ref<Component> curToolSpawn_;
};

}  // namespace rp

#pragma once
// ToolBoxManager: brings out the tool of each action. Spawn looks the kind up in the spawn
// table, creates the kind's template (with the template's own rotation) at the table's
// point and initializes it at once; kinds without a tool clear curToolSpawn and create
// nothing. The spawn and box points are UI rectangles: their screen place is turned into
// the world point under it through the main camera (plain scene objects give their world
// position as it is). It also holds the is-scratching flag the paint surface keeps.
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
  // One row of the spawn table: the kind, its template field (by name and by member) and
  // where the tool appears.
  struct SpawnEntry {
    TypeOfAction kind;
    const char* field;
    std::shared_ptr<Template> ToolBoxManager::*tmpl;
    SpawnPlace place;
  };
  // The 31 kinds that bring a tool, in kind order.
  static std::span<const SpawnEntry> SpawnTable();

  Ref<GameObject> posSpawnToolMakeUp;  // where tools appear and fly back to
  Ref<GameObject> posSpawnBox;         // where boxes appear
  Ref<GameObject> posEndBox;           // where boxes go when done

  std::shared_ptr<Template> acneStickPrefab, foamCleanser, handClean, clearFoam, boxMask, foundation,
      applyFoundation, cleaningForcep, bandage, eyeMask, acnePeek, scissors, brushEyeShadow, razor, brushEyebrow,
      brushEyeLiner, mascara, len, brushFaceContour, brushNoseContour, brushNoseHighLight, brushFaceBlush, brushLip,
      eyeLashTool, scssisorHairBeard, shower, tapeTool, shaveFoam, razorBeard, boxMoiture, handMoiture;
  std::shared_ptr<Template> acneStickEndPrefab;  // the acne stick's second part, see SpawnAcneStickEnd

  // Kind the developers' H key spawns. The engine has no keyboard input yet, so the key is
  // not wired and only templates set this.
  TypeOfAction toolTest = TypeOfAction::StickAcne;
  bool isScratched = false;  // a brush print of the current pass landed inside the paint surface

  // The last tool spawned (null when the last kind had none, or once it is gone).
  ISpawn* curToolSpawn() const;
  bool IsScratched() const { return isScratched; }
  void SetIsScratched(bool on) { isScratched = on; }

  // World point of posSpawnToolMakeUp with z = 0.
  Vec3 PosSpawnToolMakeUp() const;
  // World point of posSpawnBox.
  Vec3 PosSpawnBoxToolMakeUp() const;
  // World point of posEndBox.
  Vec3 PosEndBoxToolMakeUp() const;

  // Brings out the tool of `kind` and calls its Initialize; returns its root object, or
  // null when the kind has no tool (or its template is missing, which is logged).
  GameObject* Spawn(TypeOfAction kind);
  // Creates the acne stick's end part at `position`, records it and initializes it.
  GameObject* SpawnAcneStickEnd(Vec3 position);

 private:
  // Instantiates `tmpl` with its root at `position`, before anything in it wakes up.
  GameObject* Create(const Template& tmpl, Vec3 position);
  // World point under a UI rectangle (or a plain object's world position); `field` names
  // it in the error when it is not set.
  Vec3 WorldPointOf(const Ref<GameObject>& object, const char* field) const;

  Ref<Component> curToolSpawn_;
};

}  // namespace rp

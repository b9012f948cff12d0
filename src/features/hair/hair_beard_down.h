#pragma once
// HairBeardDown: the long beard and the long hair as two groups of pieces the hair
// scissors cut. When the scissors arrive the beard shows its hint and its pieces can be
// cut; once every beard piece has fallen its hint goes and, kDelayHair seconds later, the
// long hair shows its hint and its pieces can be cut; the last hair piece ends the work
// (DoneBrush with ScissorHairBeard). A group that is missing or has no pieces cannot be cut:
// the scissors' arrival is logged as an error naming the character and the work ends at
// once, so the level goes on.
#include <vector>

#include "core/tools/object_make_up.h"
#include "engine/ref.h"
#include "features/hair/i_hair_features.h"

namespace rp {

class GameObject;
class ObjectCutted;

class HairBeardDown : public ObjectMakeUp, public IHairBeard {
 public:
  static constexpr float kDelayHair = 0.5f;  // seconds from the last beard piece to the hair

  Ref<GameObject> longHair;  // the group of long-hair pieces
  Ref<GameObject> beard;     // the group of beard pieces
  std::vector<Ref<ObjectCutted>> beardDowns;  // the beard's pieces (inactive ones included)
  std::vector<Ref<ObjectCutted>> hairDowns;   // the long hair's pieces
  Ref<GameObject> suggestBeard;  // hint over the beard
  Ref<GameObject> suggestHair;   // hint over the long hair
  int cntBeardDown = 0;  // beard pieces still on
  int cntHairDown = 0;   // hair pieces still on

  // Collects both groups' pieces and gives each its cut callback; listens to ActiveTool.
  void Awake() override;
  // Takes both groups off at once.
  void ForceFinish() override;
  // True when both groups are there with at least one piece each.
  bool CanBeCut() const;

 private:
  void Arm();
  void BeardPieceCut();
  void HairPieceCut();
  static void SetColliders(const std::vector<Ref<ObjectCutted>>& pieces, bool _on);
  static void Show(const Ref<GameObject>& hint, bool _on);
  // The character this feature belongs to (the top of its hierarchy), for the logs.
  const GameObject& Character() const;

  bool armed_ = false;
};

}  // namespace rp

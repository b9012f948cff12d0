/*
 * Runs the cut in two stages, beard and then long hair, by counting down the pieces that report
 * themselves cut. Awake gathers the pieces and hooks their callbacks, Arm opens the beard stage,
 * and the last beard piece opens the hair stage after a delay. doneObject closes the work on every
 * path, and armed_ keeps a second arrival of the scissors from opening it again.
 */
#include "features/hair/hair_beard_down.h"

#include <string>

#include "common/delay_utils.h"
#include "core/events/rx_manager.h"
#include "core/tools/tool_lifetime.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "features/hair/object_cutted.h"

namespace rp {

namespace {

std::vector<Ref<ObjectCutted>> PiecesOf(const Ref<GameObject>& group) {
  std::vector<Ref<ObjectCutted>> pieces;
  if (GameObject* g = group.get())
    for (ObjectCutted* piece : g->GetComponentsInChildren<ObjectCutted>(true)) pieces.emplace_back(piece);
  return pieces;
}

}  // namespace

void HairBeardDown::Awake() {
  // With one group missing, neither is collected: both counts stay 0 and CanBeCut is false.
  if (longHair && beard) {
    beardDowns = PiecesOf(beard);
    hairDowns = PiecesOf(longHair);
    cntBeardDown = int(beardDowns.size());
    cntHairDown = int(hairDowns.size());
    for (Ref<ObjectCutted>& piece : beardDowns) piece->beCutting = GuardedBy(*this, [this] { BeardPieceCut(); });
    for (Ref<ObjectCutted>& piece : hairDowns) piece->beCutting = GuardedBy(*this, [this] { HairPieceCut(); });
  }
  RxManager::ActiveTool().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind == TypeOfAction::ScissorHairBeard) Arm();
  });
}

bool HairBeardDown::CanBeCut() const { return longHair && beard && cntBeardDown > 0 && cntHairDown > 0; }

const GameObject& HairBeardDown::Character() const {
  const Transform* top = &transform();
  while (top->parent()) top = top->parent();
  return top->gameObject();
}

void HairBeardDown::Arm() {
  if (armed_ || doneObject) return;
  armed_ = true;
  // Ends the work here because no piece would ever report a cut and DoneBrush would not be
  // published.
  if (!CanBeCut()) {
    auto count = [](const Ref<GameObject>& group, int pieces, const char* what) {
      return group ? std::to_string(pieces) + " " + what + " piece(s)" : std::string("no ") + what + " group";
    };
    Log().error("character \"{}\": the hair scissors have nothing to cut ({}: {}, {}); the cut is over at once",
                Character().name(), gameObject().name(), count(beard, cntBeardDown, "beard"),
                count(longHair, cntHairDown, "long-hair"));
    doneObject = true;
    RxManager::DoneBrush().Publish(TypeOfAction::ScissorHairBeard);
    return;
  }
  Show(suggestBeard, true);
  // Arms the beard alone; the hair triggers stay off until the beard is gone, which keeps the
  // order of the stages.
  SetColliders(beardDowns, true);
}

void HairBeardDown::BeardPieceCut() {
  // With three pieces the count goes 2, 1, 0 and only the third call passes. It relies on each
  // piece reporting once, which ObjectCutted::Drop ensures.
  if (--cntBeardDown != 0) return;
  Show(suggestBeard, false);
  DelayUtils::DelaySeconds(kDelayHair, GuardedBy(*this, [this] {
    // ForceFinish may have run during the delay; without this test the hint would come back over
    // hair already taken off.
    if (doneObject) return;
    Show(suggestHair, true);
    SetColliders(hairDowns, true);
  }));
}

void HairBeardDown::HairPieceCut() {
  if (--cntHairDown != 0) return;
  Show(suggestHair, false);
  doneObject = true;
  RxManager::DoneBrush().Publish(TypeOfAction::ScissorHairBeard);
}

void HairBeardDown::ForceFinish() {
  // Blocks a later Arm and the delayed hair stage; unlike a finished cut, it publishes no
  // DoneBrush.
  doneObject = true;
  Show(suggestBeard, false);
  Show(suggestHair, false);
  if (GameObject* g = beard.get()) g->SetActive(false);
  if (GameObject* g = longHair.get()) g->SetActive(false);
}

void HairBeardDown::SetColliders(const std::vector<Ref<ObjectCutted>>& pieces, bool _on) {
  for (const Ref<ObjectCutted>& piece : pieces)
    if (ObjectCutted* p = piece.get()) p->ActiveCollider(_on);
}

void HairBeardDown::Show(const Ref<GameObject>& hint, bool _on) {
  if (GameObject* h = hint.get()) h->SetActive(_on);
}

}  // namespace rp

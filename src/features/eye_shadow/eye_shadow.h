#pragma once
// EyeShadow: the shadow of one eye, one sprite layer per stroke (its children, in order),
// plus the glitter pieces under `holderPurl`. A pick gives each layer its picture, its
// place for that pick and its hidden hint; the coordinator then hands the layers to the
// paint surface one stroke at a time. A glitter pick's last stroke is not painted: its
// pieces fly in instead, and DonePurlEyeShadow says when they have all landed. The final
// pick (or a resumed level) shows a pick at once, glitter included.
#include <memory>
#include <vector>

#include "core/data/so_option.h"
#include "core/data/so_pos_local_make_up.h"
#include "core/data/so_purl.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine/routine.h"
#include "features/eye_shadow/i_eye_shadow.h"

namespace rp {

class GameObject;
class SpriteRenderer;
class Template;

class EyeShadow : public Component, public IEyeShadow {
 public:
  static constexpr float kPurlStartWait = 0.5f;    // seconds before the first glitter piece
  static constexpr float kPurlEachWait = 0.15f;    // seconds between two pieces
  static constexpr float kPurlEndWait = 0.25f;     // seconds from the last piece to DonePurlEyeShadow

  std::vector<Ref<SpriteRenderer>> SpritesStep;    // one layer per stroke, found when created
  std::shared_ptr<Template> purlClone;             // a glitter piece
  Ref<GameObject> holderPurl;                      // parent of the glitter pieces
  std::shared_ptr<SO_PosLocalMakeUp> posLocalMakeUp;  // the level's stroke places, loaded when created
  Ref<GameObject> curSuggest;                      // the hint of the stroke being painted
  bool isRight = false;                            // wears the right side of a pick

  // Finds the layers, loads the place table and listens to the picks.
  void Awake() override;

  void ScratchNewStep(int _step) override;
  void DoneStep() override;
  void SpawnPurl(int _id) override;

 private:
  void OnPick(const DataPick& _pick);
  void OnFinalPick(const DataPick& _pick);
  // Gives layer `_step` picture `_step` of the pick's side at its place; false when the
  // pick has no such picture.
  bool Dress(const DataPick& _pick, int _step);
  // The glitter table of pick `_id`, or null (`_report`: with an error naming it).
  std::shared_ptr<SO_Purl> LoadPurl(int _id, bool _report) const;
  const std::vector<DataPurl>& Side(const SO_Purl& _purl) const;
  void ClearPurl();
  GameObject* NewPiece();
  Routine FlyPurl(std::shared_ptr<SO_Purl> _purl);
  int Level() const;
};

}  // namespace rp

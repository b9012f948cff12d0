/*
 * Keeps the lashes on a closed lid in step with the lash pick. Trial and final picks take the same
 * path: the picture is swapped first, then the lash moves to the point that the level's table
 * holds for the pick id. Each half can fail alone, leaving the old picture or the old place.
 */
#include "features/eyes/eye_close.h"

#include "core/data/data_paths.h"
#include "core/events/rx_manager.h"
#include "core/flow/game_flow_hooks.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "features/eyes/pick_sprite.h"

namespace rp {

namespace {

// The lash picture of a pick on the closed lid, and its point in a lash table entry.
constexpr int kClosedLashSprite = 1;
// An entry therefore needs at least two points to be usable.
constexpr size_t kClosedLashPoint = 1;

}  // namespace

void EyeClose::Awake() {
  const int level = GameFlowHooks::Of(engine()).story().GetLevelStory();
  // The path is kept because the error message for a missing point names the table by it.
  dataPosPath_ = DataPaths::PosLocalMakeUp(level, DataPaths::PosLocal::EyeLash);
  _dataPos = engine().resources().Load<SO_PosLocalMakeUp>(dataPosPath_);
  RxManager::ChooseOption().Subscribe(*this, [this](const DataPick& pick) { OnPick(pick); });
  RxManager::ChooseOptionFinal().Subscribe(*this, [this](const DataPick& pick) { OnPick(pick); });
}

void EyeClose::Active(bool _on) { gameObject().SetActive(_on); }

void EyeClose::OnPick(const DataPick& _pick) {
  if (_pick.GetTypeOption() != TypeOfAction::EyeLash) return;
  SpriteRenderer* lash = eyeLashClose.get();
  if (!lash) return;
  // The right-side picture is requested for both eyes; isRight only chooses the side of the
  // position table.
  if (std::shared_ptr<Sprite> sprite = PickSprite(_pick, true, kClosedLashSprite)) lash->sprite = std::move(sprite);
  // A missing table was reported when it failed to load.
  if (!_dataPos) return;
  const std::vector<DataPosLocalMakeUp>& side = isRight ? _dataPos->_dataRight : _dataPos->_dataLeft;
  const int id = _pick.GetId();
  // The sign is tested before the cast, since a negative id would become a huge index. In a side
  // of 3 entries, ids 0 to 2 are found and 3 gives null.
  const DataPosLocalMakeUp* entry = id >= 0 && size_t(id) < side.size() ? &side[size_t(id)] : nullptr;
  if (!entry || entry->ListPosLocals.size() <= kClosedLashPoint) {
    Log().error("{}: /{}/{}/ListPosLocals/{}: missing, so the closed-eye lashes of pick {} keep their place",
                engine().resources().DisplayName(dataPosPath_), isRight ? "_dataRight" : "_dataLeft", id,
                kClosedLashPoint, id);
    return;
  }
  const Vec2 p = entry->ListPosLocals[kClosedLashPoint];
  lash->transform().SetLocalPosition({p.x, p.y, 0});
}

}  // namespace rp

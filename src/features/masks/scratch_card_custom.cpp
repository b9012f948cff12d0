#include "features/masks/scratch_card_custom.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "features/masks/erase_progress.h"
#include "features/masks/scratch_card.h"
#include "features/masks/scratch_card_manager.h"

namespace rp {

void ScratchCardCustom::Awake() {
  GameObject& self = gameObject();
  ScratchCardManager* manager = self.GetComponent<ScratchCardManager>();
  if (!manager) {
    manager = self.AddComponent<ScratchCardManager>();
    manager->Card = self.AddComponent<ScratchCard>();
  }
  scratCardManager = manager;
  EraseProgress* meter = self.GetComponentInChildren<EraseProgress>(true);
  if (!meter) meter = self.scene().CreateObject("EraseProgress", &self.transform())->AddComponent<EraseProgress>();
  eraseProgress = meter;
  if (!manager->Progress) manager->Progress = meter;
  if (!meter->Card) meter->Card = manager->Card;
}

void ScratchCardCustom::SetDataFromGirl(GameObject* _target, std::shared_ptr<Sprite> _sprite, ScratchMode _mode,
                                        std::function<void()> _onFinishFromGirl) {
  spriteTarget = _target;
  spriteBase = std::move(_sprite);
  mode = _mode;
  onFinishFromGirl = std::move(_onFinishFromGirl);
}

void ScratchCardCustom::SetDataFromTool(std::shared_ptr<Sprite> _brush, Transform& _followTrans) {
  brush = std::move(_brush);
  followTrans = &_followTrans.gameObject();
  ForceInitNew();
}

void ScratchCardCustom::ForceInitNew(std::function<void()> _onFinish) {
  onFinish = std::move(_onFinish);
  initRoutine_.Stop();
  // The old pass stops here: its surface prints no more and its progress is forgotten, so
  // a release check made while the new pass is set up reads the new pass's start.
  if (ScratchCardManager* manager = scratCardManager.get())
    if (ScratchCard* card = manager->Card.get()) {
      card->init = false;
      card->IsScratched = false;
      card->isScratching = false;
    }
  if (EraseProgress* meter = eraseProgress.get()) meter->ResetProgress(mode == ScratchMode::Restore ? 1.0f : 0.0f);
  initRoutine_ = engine().routines().Start(*this, InitPass());
}

bool ScratchCardCustom::IsScratched() const {
  const ScratchCardManager* manager = scratCardManager.get();
  const ScratchCard* card = manager ? manager->Card.get() : nullptr;
  return card && card->isScratching;
}

Routine ScratchCardCustom::InitPass() {
  co_await EndOfFrame{};
  ScratchCardManager* manager = scratCardManager.get();
  if (!manager) {
    Log().error("ScratchCardCustom on \"{}\": no ScratchCardManager; the paint pass does nothing", gameObject().name());
    co_return;
  }
  manager->ScratchSurfaceSprite = spriteBase;
  manager->EraseTexture = brush;
  manager->SpriteCard = spriteTarget;
  if (ScratchCard* card = manager->Card.get()) card->followTrans = followTrans;
  if (!manager->InitNew() || !manager->Card->Initialize()) co_return;
  // The layer looks as the pass starts from the first frame it is painted: whole in Erase,
  // hidden in Restore.
  if (mode == ScratchMode::Restore) manager->Card->FillInstantly();
  else manager->Card->ClearInstantly();

  co_await Seconds{kInitDelay};
  manager = scratCardManager.get();
  ScratchCard* card = manager ? manager->Card.get() : nullptr;
  if (!card) co_return;
  card->SetMode(mode);
  if (EraseProgress* meter = eraseProgress.get()) {
    meter->isCompleted = false;
    meter->UpdateProgress();
  }

  co_await EndOfFrame{};
  manager = scratCardManager.get();
  if (ScratchCard* live = manager ? manager->Card.get() : nullptr) live->init = true;
}

float ScratchCardCustom::GetEraseProgress() const {
  const EraseProgress* meter = eraseProgress.get();
  return meter ? meter->currentProgress : 0.0f;
}

bool ScratchCardCustom::CheckProgessErase(float _threshold) {
  if (!(_threshold <= GetEraseProgress())) return false;
  if (auto call = onFinishFromGirl) call();
  return true;
}

bool ScratchCardCustom::CheckProgessRestore(float _threshold) {
  if (!(_threshold <= 1.0f - GetEraseProgress())) return false;
  if (auto call = onFinish) call();
  if (auto call = onFinishFromGirl) call();
  return true;
}

void ScratchCardCustom::EndScratch() {
  GameObject* target = spriteTarget.get();
  if (!target) return;
  // A pass still being set up would otherwise come alive again on the finished layer.
  initRoutine_.Stop();
  if (SpriteRenderer* renderer = target->GetComponentInChildren<SpriteRenderer>(true)) {
    // The layer gets its own picture back either way, so a later pass on it starts from
    // the picture and not from this pass's painted copy.
    renderer->sprite = spriteBase;
    if (mode == ScratchMode::Erase) renderer->SetEnabled(false);
  }
  if (EraseProgress* meter = eraseProgress.get()) meter->isCompleted = true;
  ScratchCardManager* manager = scratCardManager.get();
  if (ScratchCard* card = manager ? manager->Card.get() : nullptr) {
    card->init = false;
    card->isFirstFrame = true;
    card->IsScratched = true;
  }
  if (manager) manager->EndScratch();
}

}  // namespace rp

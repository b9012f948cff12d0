#include "features/eyes/len_box.h"

#include "core/events/rx_manager.h"
#include "core/tools/i_move_tool_spawn.h"
#include "core/tools/tool_lifetime.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template.h"
#include "engine/tween.h"
#include "features/eyes/eye_handle.h"
#include "features/eyes/len.h"
#include "features/eyes/pick_sprite.h"

namespace rp {

namespace {

// The picture of a lens pick the case shows.
constexpr int kLensSprite = 0;

}  // namespace

void LenBox::AwakeTool() {
  RxManager::ChooseOption().Subscribe(*this, [this](const DataPick& pick) { OnChooseOption(pick); });
}

void LenBox::Initialize() { defaultPos = transform().position(); }

void LenBox::OnChooseOption(const DataPick& _pick) {
  if (_pick.GetTypeOption() != TypeOfAction::Len) return;
  // The list still takes taps while it slides away: a later pick changes the lens (as it
  // changes what the eyes will wear) but must not start a second round of lenses.
  spriteLen = PickSprite(_pick, isRight, kLensSprite);
  if (picked_) return;
  picked_ = true;
  RxManager::ViewCameraByTypeTool().Publish(_typeAction);
  DelaySeconds(kWaitCamera, [this] { NextLen(); });
}

void LenBox::NextLen() {
  auto open = GuardedBy(*this, [this] { OpenCap(); });
  if (IMoveToolSpawn* move = moveToolSpawn()) move->MoveWhenSpawn(std::move(open));
  else open();
}

void LenBox::OpenCap() {
  const int i = EyeHandle::StaticsOf(engine()).cntLen;
  GameObject* cap = i >= 0 && size_t(i) < ListCap.size() ? ListCap[size_t(i)].get() : nullptr;
  const bool eyeLeft = !EyeHandle::CheckCompleteEyeLen(engine());
  if (!cap || !len || !eyeLeft) {
    // The case cannot serve this lens: hand over to the final pick rather than leave the
    // action hanging.
    Log().error("LenBox on \"{}\": {} for lens {}", gameObject().name(),
                !eyeLeft ? "no eye left" : (!len ? "no lens template" : "no cap"), i);
    Finish();
    return;
  }
  Transform& capT = cap->transform();
  const Vec3 capPos = capT.position();
  GameObject* made = Instantiate(engine(), *len, capPos, Vec3{}, &transform());
  Len* lens = made ? made->GetComponent<Len>() : nullptr;
  if (!lens) {
    Log().error("LenBox on \"{}\": the lens template \"{}\" has no Len", gameObject().name(), len->source());
    if (made) engine().scene().Destroy(made);
    Finish();
    return;
  }
  lens->SetData(spriteLen, GuardedBy(*this, [this] { NextStep(); }));

  const Vec3 point{EyeHandle::GetPosXLen(engine()), capPos.y + kCapLift, 0};
  TweenManager& tweens = engine().tweens();
  SequenceHandle seq = tweens.Sequence(&lifeToken());
  // A whole turn from wherever the cap stands, not the short way round to the same angle.
  seq.Append(tweens.LocalRotate(capT, capT.localEulerAngles() + Vec3{0, 0, 360}, kCapTurnTime, RotateMode::Beyond360)
                 .SetEase(Ease::Linear));
  seq.Append(tweens.Move(capT, point, kCapMoveTime));
  if (SpriteRenderer* capSprite = cap->GetComponent<SpriteRenderer>()) {
    seq.Append(tweens.Value<float>(
        capSprite, [capSprite] { return capSprite->color.a; }, [capSprite](float a) { capSprite->color.a = a; }, 0,
        kCapFadeTime, &capSprite->lifeToken()));
  }
  Ref<Len> lensRef(lens);
  seq.AppendCallback([this, lensRef, point] {
    if (Len* l = lensRef.get()) l->MoveToTarget(point);
    engine().tweens().Move(transform(), defaultPos, kBackTime);
  });
}

void LenBox::NextStep() {
  if (!EyeHandle::CheckCompleteEyeLen(engine())) NextLen();
  else Finish();
}

void LenBox::Finish() {
  RxManager::ActiveOptionFinal().Publish(_typeAction);
  DestroyTool();
}

}  // namespace rp

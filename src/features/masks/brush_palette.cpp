/*
 * SetColor stores the stroke colour and tints the rig, while the rig's named clip events arrive in
 * OnEvent and set off dust, sound and vibration. The stored colorDust links the two: each puff
 * takes the colour set last.
 */
#include "features/masks/brush_palette.h"

#include "core/flow/feedback_hook.h"
#include "core/tools/tool_lifetime.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/particles/particle_emitter.h"
#include "engine/template.h"
#include "engine/tween.h"

namespace rp {

void BrushPalette::Awake() {
  SkeletonAnimation* rig = skeleton.get();
  if (!rig) {
    Log().error("BrushPalette on \"{}\": no rig (skeleton), so the brush shows no colour", gameObject().name());
    return;
  }
  rig->events().Subscribe(*this, [this](const std::string& name) { OnEvent(name); });
}

void BrushPalette::SetColor(Color _color, bool _pan) {
  // Stored before the rig check, so the dust has its colour even without a rig.
  colorDust = _color;
  if (SkeletonAnimation* rig = skeleton.get()) {
    rig->SetSlotColor(kSlotBristles, _color);
    if (_pan) rig->SetSlotColor(kSlotPan, _color);
  }
}

void BrushPalette::PlayDust() {
  if (!dust) return;
  GameObject* at = posDust.get();
  Transform& brush = ToolRootOf(*this).transform();
  // Without a posDust object the puff appears at the tool root's position.
  const Vec3 where = at ? at->transform().position() : brush.position();
  // The template keeps its own rotation; only its place is the brush's.
  GameObject* puff = Instantiate(engine(), *dust, &brush);
  if (!puff) return;
  puff->transform().SetPosition(where);
  for (ParticleEmitter* emitter : puff->GetComponentsInChildren<ParticleEmitter>(true)) {
    // Both start colours get the same value, which leaves no spread between them, and they are set
    // before Play so the first particles have it too.
    emitter->startColor = colorDust;
    emitter->startColorMax = colorDust;
    emitter->Play(false);
  }
}

void BrushPalette::OnEvent(const std::string& _name) {
  IFeedback& feedback = FeedbackHook::Of(engine());
  // Events with other names do nothing.
  if (_name == kTakeEvent) {
    PlayDust();
    feedback.PlaySoundEffect("take_blush");
  } else if (_name == kKnockEvent) {
    PlayDust();
    feedback.VibrationLight();
    // The second tap belongs to this knock: it goes with the brush.
    engine().tweens().DelayedCall(kKnockSecondTap, [this] { FeedbackHook::Of(engine()).VibrationLight(); },
                                  &lifeToken());
    feedback.PlaySoundEffect("knock");
  }
}

}  // namespace rp

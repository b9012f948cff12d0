#include "features/face_masks/dark_eye_handle.h"

#include "core/events/rx_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "features/masks/dark_circle_counter.h"

namespace rp {

DarkEyeHandle::Statics& DarkEyeHandle::StaticsOf(Engine& engine) { return engine.Service<Statics>(); }

int DarkEyeHandle::cntComplete(Engine& engine) { return DarkCircleCounter::Of(engine).cntComplete; }

bool DarkEyeHandle::CheckComplete(Engine& engine) {
  return size_t(cntComplete(engine)) == StaticsOf(engine).eyeDarks.size();
}

float DarkEyeHandle::GetPosX(Engine& engine) {
  const Statics& s = StaticsOf(engine);
  const int i = cntComplete(engine);
  IEyeDark* circle = i >= 0 && size_t(i) < s.eyeDarks.size() ? s.eyeDarks[size_t(i)].get() : nullptr;
  return circle ? circle->GetPosX() : 0;
}

void DarkEyeHandle::ActiveEyeDark(Engine& engine) {
  Statics& s = StaticsOf(engine);
  int& count = DarkCircleCounter::Of(engine).cntComplete;
  // The count never passes the number of circles, or the patch tool would wait forever for
  // it to come back to equal.
  if (count < 0 || size_t(count) >= s.eyeDarks.size()) {
    Log().error("DarkEyeHandle: a patch for dark circle {}, and the character has {}", count + 1, s.eyeDarks.size());
    return;
  }
  if (IEyeDark* circle = s.eyeDarks[size_t(count)].get()) circle->Active();
  ++count;
}

void DarkEyeHandle::Awake() {
  Statics& s = StaticsOf(engine());
  s.eyeDarks.clear();
  for (IEyeDark* circle : gameObject().GetComponentsInChildren<IEyeDark>(true)) s.eyeDarks.emplace_back(circle);
  RxManager::ActiveTool().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind == TypeOfAction::EyeMask) ActiveEyeDark(engine());
  });
}

void DarkEyeHandle::OnEnable() { DarkCircleCounter::Of(engine()).cntComplete = 0; }

}  // namespace rp

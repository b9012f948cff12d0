/*
 * Drives the open or closed state of all eye pieces from tool and option events, and hands out
 * contact lenses one eye at a time. Every state change goes through ActiveEye, which sets the
 * closed pieces opposite to the open ones. The eye list and lens count sit in a service of the
 * engine, so the static queries can read them without a coordinator. The eye list is filled in
 * Awake and the count is cleared in OnEnable.
 */
#include "features/eyes/eye_handle.h"

#include <algorithm>
#include <array>

#include "core/events/rx_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/routine.h"

namespace rp {

namespace {

// The kinds whose tools work on the lids or close to them.
constexpr std::array kClosedEyeKinds{
    TypeOfAction::FoamCleanser,    TypeOfAction::ClearFoam,      TypeOfAction::BrushMask,
    TypeOfAction::Foundation,      TypeOfAction::ApplyFoundation, TypeOfAction::EyeMask,
    TypeOfAction::BrushEyeShadow,  TypeOfAction::Razor,          TypeOfAction::BrushEyeLiner,
    TypeOfAction::Mascara,         TypeOfAction::BrushFaceContour, TypeOfAction::FaceBlush,
    TypeOfAction::Shower,          TypeOfAction::HandMoiture,
};

// With no engine alive the statics read as empty and writes go nowhere.
EyeHandle::Statics& CurrentStatics() {
  if (Engine* engine = Engine::Current()) return EyeHandle::StaticsOf(*engine);
  static EyeHandle::Statics detached;
  // Cleared on every call, so a value written through an earlier reference is not read back.
  detached = {};
  return detached;
}

template <class I>
std::vector<FeatureRef<I>> FindAll(const GameObject& root) {
  std::vector<FeatureRef<I>> out;
  for (I* piece : root.GetComponentsInChildren<I>(true)) out.emplace_back(piece);
  return out;
}

}  // namespace

bool EyeHandle::IsClosedEyeKind(TypeOfAction _kind) {
  return std::find(kClosedEyeKinds.begin(), kClosedEyeKinds.end(), _kind) != kClosedEyeKinds.end();
}

EyeHandle::Statics& EyeHandle::StaticsOf(Engine& engine) { return engine.Service<Statics>(); }

float EyeHandle::GetPosXLen(Engine& engine) {
  const Statics& s = StaticsOf(engine);
  // With 2 eyes, counts 0 and 1 choose an eye. Count 2 gives null and so does an eye that no
  // longer exists; both are logged and answered with 0.
  IEye* eye = s.cntLen >= 0 && size_t(s.cntLen) < s.ListEye.size() ? s.ListEye[size_t(s.cntLen)].get() : nullptr;
  if (!eye) {
    Log().error("EyeHandle: no eye {} for the next lens (the character has {} eyes)", s.cntLen, s.ListEye.size());
    return 0;
  }
  return eye->GetPosX();
}

bool EyeHandle::CheckCompleteEyeLen(Engine& engine) {
  const Statics& s = StaticsOf(engine);
  // A character without eyes is complete from the start, as 0 equals 0.
  return size_t(s.cntLen) == s.ListEye.size();
}

float EyeHandle::GetPosXLen() {
  Engine* engine = Engine::Current();
  return engine ? GetPosXLen(*engine) : 0;
}

bool EyeHandle::CheckCompleteEyeLen() {
  Engine* engine = Engine::Current();
  return engine ? CheckCompleteEyeLen(*engine) : true;
}

int EyeHandle::cntLen() { return CurrentStatics().cntLen; }

void EyeHandle::Awake() {
  rng_.seed(winkSeed);
  const GameObject& root = gameObject();
  eyeLinerHandle = FeatureRef<IEyeLinerHandle>(root.GetComponentInChildren<IEyeLinerHandle>(true));
  mascaraHandle = FeatureRef<IMascaraHandle>(root.GetComponentInChildren<IMascaraHandle>(true));
  ListEyeOpen = FindAll<IEyeOpen>(root);
  ListEyeClose = FindAll<IEyeClose>(root);
  // This replaces the shared list, so the coordinator that woke last decides which eyes get
  // lenses.
  StaticsOf(engine()).ListEye = FindAll<IEye>(root);

  RxManager::ActiveTool().Subscribe(*this, [this](const TypeOfAction& kind) { OnActiveTool(kind); });
  RxManager::ActiveOption().Subscribe(*this, [this](const TypeOfAction&) { ActiveEye(true); });
  RxManager::ActiveOptionFinal().Subscribe(*this, [this](const TypeOfAction&) { ActiveEye(true); });
  RxManager::DoneActionMakeUp().Subscribe(*this, [this](const bool&) { ActiveEye(true); });
  RxManager::ActiveWinkEye().Subscribe(*this, [this](const bool& on) { on ? StartWink() : StopWink(); });
}

void EyeHandle::OnEnable() { StaticsOf(engine()).cntLen = 0; }

void EyeHandle::ActiveEye(bool _open) {
  if (IEyeLinerHandle* liner = eyeLinerHandle.get()) liner->ActiveEyeLiner(_open);
  if (IMascaraHandle* mascara = mascaraHandle.get()) mascara->Active(_open);
  for (auto& piece : ListEyeOpen)
    if (IEyeOpen* p = piece.get()) p->Active(_open);
  for (auto& piece : ListEyeClose)
    if (IEyeClose* p = piece.get()) p->Active(!_open);
}

void EyeHandle::OnActiveTool(TypeOfAction _kind) {
  // Len is not among the closed-eye kinds, so the eyes are already open when the lens target is
  // armed below.
  ActiveEye(!IsClosedEyeKind(_kind));
  if (_kind != TypeOfAction::Len) return;
  Statics& s = StaticsOf(engine());
  // The count never passes the number of eyes, or the lens case would wait forever for it
  // to come back to equal.
  if (size_t(s.cntLen) >= s.ListEye.size()) {
    Log().error("EyeHandle on \"{}\": a lens arrived but all {} eyes already have one", gameObject().name(),
                s.ListEye.size());
    return;
  }
  if (IEye* eye = s.ListEye[size_t(s.cntLen)].get()) eye->Active();
  // With two eyes, the first lens arms eye 0 and leaves the count at 1, so GetPosXLen now answers
  // for eye 1. The second makes it 2 and CheckCompleteEyeLen turns true. The count moves on even
  // if the eye is gone.
  ++s.cntLen;
}

void EyeHandle::StartWink() {
  // Without this stop, a second start would leave two routines opening and closing the same eyes.
  cor.Stop();
  cor = engine().routines().Start(*this, Wink());
}

void EyeHandle::StopWink() {
  cor.Stop();
  // The routine may have been stopped during its closed phase, so the eyes are opened explicitly.
  ActiveEye(true);
}

Routine EyeHandle::Wink() {
  std::uniform_real_distribution<float> pause(kWinkMinPause, kWinkMaxPause);
  for (;;) {
    // The pause comes first, so the eyes stay as they are for 2 to 3 seconds after the start. One
    // full cycle lasts 2.25 to 3.25 seconds.
    co_await Seconds{pause(rng_)};
    ActiveEye(false);
    co_await Seconds{kWinkClosed};
    ActiveEye(true);
  }
}

}  // namespace rp

/*
 * Keeps the bought level of each salon object in the prefs and derives from it the decoration
 * percentage and whether an upgrade is affordable. A type doubles as the index into the data and
 * rectangle lists, and short lists or empty entries are skipped. The percentage is summed from the
 * prefs once; after that a purchase must be added through UpdatePercentDecor, since storing a
 * level does not change the sum.
 */
#include "decor/decor_manager.h"

#include <algorithm>

#include "common/delay_utils.h"
#include "core/save/user_data.h"
#include "decor/so_data_decor.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace rp {

namespace {

Canvas* RootCanvasOf(const GameObject& go) {
  for (const Transform* t = &go.transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->isRootCanvas()) return c;
  return nullptr;
}

}  // namespace

std::string DecorManager::KeyLevel(TypeDecor _type) { return kKeyLevelPrefix + std::string(ToString(_type)); }

void DecorManager::Awake() {
  Ref<DecorManager> self(this);
  DelayUtils::DelayOneFrame([self] {
    if (self) self->RecordPositions();
  });
}

std::shared_ptr<SO_DataDecor> DecorManager::GetDataTypeDecorByType(TypeDecor _type) const {
  const int i = int(_type);
  return i >= 0 && i < int(_dataDecor.size()) ? _dataDecor[size_t(i)] : nullptr;
}

int DecorManager::GetLevelDecorByType(TypeDecor _type) const {
  const std::string key = KeyLevel(_type);
  const int stored = engine().prefs().GetInt(key, -1);
  std::shared_ptr<SO_DataDecor> data = GetDataTypeDecorByType(_type);
  const int highest = data ? data->maxLevel() - 1 : -1;
  // With three levels the highest is 2, so a stored 7 reads as 2 and a stored -4 as -1. An object
  // without data reads as -1. The std::max keeps the upper bound from falling below the lower one,
  // which std::clamp requires.
  const int level = std::clamp(stored, -1, std::max(highest, -1));
  if (level != stored) Log().warn("salon: stored {} = {} is not a level of that object; read as {}", key, stored, level);
  return level;
}

void DecorManager::UpdateLevelDecorByType(TypeDecor _type) {
  // The percentage stands for the levels before this one, and the purchase adds to it.
  EnsurePercent();
  // The first purchase turns -1 into 0. No upper limit is applied here, so the caller must first
  // check that a next level exists.
  engine().prefs().SetInt(KeyLevel(_type), GetLevelDecorByType(_type) + 1);
  engine().prefs().Save();
}

void DecorManager::RecordPositions() {
  _dataPosDecor.clear();
  for (int i = 0; i < kTypeDecorCount; ++i) {
    const RectTransform* place = i < int(_dataRectDecor.size()) ? _dataRectDecor[size_t(i)].get() : nullptr;
    if (!place) continue;
    // UI elements sit in screen pixels; the root canvas turns them into canvas units.
    Canvas* root = RootCanvasOf(place->gameObject());
    if (!root) continue;
    root->UpdateLayout();
    // For an unrotated canvas at (960, 540) with scale 2, the pixel position (1160, 640) becomes
    // (100, 50).
    const Vec3 local = root->transform().InverseTransformPoint(place->transform().position());
    _dataPosDecor[TypeDecor(i)] = local.xy();
  }
}

Vec2 DecorManager::GetPosDecorByType(TypeDecor _type) {
  // Only a wholly empty map starts a recording; an object missing from a filled map gets the
  // default Vec2.
  if (_dataPosDecor.empty()) RecordPositions();
  auto it = _dataPosDecor.find(_type);
  return it == _dataPosDecor.end() ? Vec2{} : it->second;
}

void DecorManager::EnsurePercent() {
  if (percentBuilt_) return;
  percentBuilt_ = true;
  curPercentDecor = 0;
  for (int i = 0; i < kTypeDecorCount; ++i) {
    std::shared_ptr<SO_DataDecor> data = GetDataTypeDecorByType(TypeDecor(i));
    if (!data) continue;
    const int level = GetLevelDecorByType(TypeDecor(i));
    // Only the current level's rate counts, not those below it: with rates 5 and 8, an object at
    // level 1 adds 8, not 13.
    if (level >= 0 && level < data->maxLevel()) curPercentDecor += data->dataOfTypeDecor[size_t(level)].rate;
  }
}

int DecorManager::GetPercentDecor() {
  EnsurePercent();
  return curPercentDecor;
}

void DecorManager::UpdatePercentDecor(int _delta) {
  // Must come before the addition, because the first build resets the sum to 0 and would lose the
  // delta.
  EnsurePercent();
  curPercentDecor += _delta;
  Log().debug("salon: decoration percentage {:+d}, now {} %", _delta, curPercentDecor);
}

bool DecorManager::CheckCanUpgradeDecor() const {
  const int money = UserData::MONEY(engine());
  for (int i = 0; i < kTypeDecorCount; ++i) {
    std::shared_ptr<SO_DataDecor> data = GetDataTypeDecorByType(TypeDecor(i));
    if (!data) continue;
    // With nothing bought this is 0, so the first level's price is the one compared.
    const int next = GetLevelDecorByType(TypeDecor(i)) + 1;
    if (next < data->maxLevel() && money >= data->dataOfTypeDecor[size_t(next)].money) return true;
  }
  return false;
}

}  // namespace rp

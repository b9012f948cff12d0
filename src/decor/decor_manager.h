#pragma once
// DecorManager: the salon's five objects, the levels bought of each (stored under
// "LEVEL_" + the object's name, -1 while nothing is bought) and the decoration percentage,
// the sum of the rates of the objects' current levels, which raises every payout. The
// percentage lives in memory only and is rebuilt from the stored levels the first time it
// is asked for, so a payout made before the salon was ever shown counts what was bought.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/singleton_dont_destroy.h"
#include "core/data/data_item_decor.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace rp {

class RectTransform;
class SO_DataDecor;

class DecorManager : public SingletonDontDestroy<DecorManager> {
 public:
  static constexpr const char* kTypeName = "DecorManager";
  static constexpr const char* kKeyLevelPrefix = "LEVEL_";

  // Entry i serves TypeDecor i: the levels of that object, and its place in the room.
  std::vector<std::shared_ptr<SO_DataDecor>> _dataDecor;
  std::vector<Ref<RectTransform>> _dataRectDecor;
  // Each object's place in canvas units (from the screen centre), taken once the room is
  // laid out at its resting place.
  std::map<TypeDecor, Vec2> _dataPosDecor;
  int curPercentDecor = 0;

  // The stored key of an object's level ("LEVEL_Chair").
  static std::string KeyLevel(TypeDecor _type);

  // Records the objects' places one frame after the manager wakes.
  void Awake() override;

  // The object's levels, or null when the salon has none for it.
  std::shared_ptr<SO_DataDecor> GetDataTypeDecorByType(TypeDecor _type) const;
  // The highest level bought (-1: none). A stored value outside the object's levels reads
  // as the nearest one, with a warning; nothing is written.
  int GetLevelDecorByType(TypeDecor _type) const;
  // Stores one level more and flushes the store at once.
  void UpdateLevelDecorByType(TypeDecor _type);
  // The object's place in canvas units; recorded first when it was not yet.
  Vec2 GetPosDecorByType(TypeDecor _type);
  // Takes every object's place anew.
  void RecordPositions();

  int GetPercentDecor();
  // Adds `_delta` to the percentage (logged with the new total).
  void UpdatePercentDecor(int _delta);
  // True when some object (in type order) has a next level the balance can pay.
  bool CheckCanUpgradeDecor() const;

 private:
  // The percentage from the stored levels, the first time it is needed.
  void EnsurePercent();
  bool percentBuilt_ = false;
};

}  // namespace rp

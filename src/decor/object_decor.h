#pragma once
// ObjectDecor: one salon object in the room. It shows the level the decor panel publishes
// for its type on UpdateItemDecor: it shrinks away, takes the level's picture and place,
// and comes back. Levels published in its first second (the ones restored at start-up)
// appear silently; later ones with a sound, sparkles and a tap.
#include <memory>

#include "core/data/data_item_decor.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class SO_PosDecor;
class UiImage;
class UpgradeEffect;

class ObjectDecor : public Component {
 public:
  static constexpr float kQuietSeconds = 1.0f;  // seconds after creation that levels appear silently

  TypeDecor _typeDecorObject = TypeDecor::Chair;
  std::shared_ptr<SO_PosDecor> posDecor;  // the picture's place per level
  Ref<UpgradeEffect> effectUpgrade;
  Ref<UiImage> image;                     // the object's picture (a child)
  int curLevel = -1;                      // the level shown; -1: the authored look
  float duration = 0.35f;                 // seconds of the shrink and of the growth
  bool firstTimeActive = true;

  void Awake() override;

  // Shows one level of this object (entries of other objects are ignored).
  void SetDataObject(const DataItemDecor& _data);
  // Grows back after the shrink.
  virtual void ScaleToTarget();
};

}  // namespace rp

#pragma once
// Tape: the hair band on the head, hidden until it is put on. When the band's tool arrives
// (ActiveTool with Tape) its hint shows where to put it; Active shows the band in place. A
// hairstyle pick takes it off with the taped-up hair.
#include "core/tools/i_get_trans.h"
#include "core/tools/object_make_up.h"
#include "engine/ref.h"
#include "features/hair/i_hair_features.h"

namespace rp {

class GameObject;
class SpriteRenderer;

class Tape : public ObjectMakeUp, public ITape, public IGetTrans {
 public:
  Ref<GameObject> suggest;     // where the band goes
  Ref<SpriteRenderer> sprite;  // the band, on its own object

  // Takes its picture (hiding it) and listens to the tool's arrival and to the hairstyle pick.
  void Awake() override;
  void Active() override;
  // Its own place: where the band's tool goes.
  Transform& GetTransform() override { return transform(); }
};

}  // namespace rp

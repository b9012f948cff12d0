#pragma once
// EyeClose: the pictures of a closed eye under one object, shown while the eyes are shut.
// The false lashes picked for the open eye show on the closed lid as well: on a lash pick
// the lid's lash picture takes the pick's second right-side picture and moves to the
// second point of the pick's entry in the level's lash position table (its own side).
// It usually starts hidden; the closed-eye handle wakes it once so that it listens from
// the start.
#include <memory>
#include <string>

#include "core/data/so_option.h"
#include "core/data/so_pos_local_make_up.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "features/eyes/i_eye_close.h"

namespace rp {

class SpriteRenderer;

class EyeClose : public Component, public IEyeClose {
 public:
  Ref<SpriteRenderer> eyeLashClose;  // the lash picture on the closed lid
  bool isRight = false;              // which side of the lash table it reads
  std::shared_ptr<SO_PosLocalMakeUp> _dataPos;  // "SO_DATA/<level>/PosLocal/EyeLash"

  // Loads the level's lash table and listens to the lash picks.
  void Awake() override;
  // Shows or hides its own object.
  void Active(bool _on) override;

 private:
  void OnPick(const DataPick& _pick);

  std::string dataPosPath_;
};

}  // namespace rp

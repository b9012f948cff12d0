#pragma once
// SaveNotice: a small line on the home screen, shown only while the game cannot save (its
// preference file exists but could not be read, so the game plays from memory and leaves
// the file alone). The player learns that what they do now will not be kept.
#include "engine/component.h"

namespace rp {

class SaveNotice : public Component {
 public:
  // Shows the notice's object when the store cannot save, hides it otherwise.
  void Awake() override;
};

}  // namespace rp

#pragma once
// HandMoiture: the hands that massage the moisturiser in. They rub like the cleansing
// hands, but the face hears MoitureFoam (the cream dots and the dull look melt away) and,
// once the cream is in, the action is done.
#include "features/cleansing/hand_cleanser.h"

namespace rp {

class HandMoiture : public HandCleanser {
 protected:
  void DoneAction() override;
  void Foam() override;
};

}  // namespace rp

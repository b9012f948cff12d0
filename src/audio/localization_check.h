#pragma once
// LocalizationCheck: the content check (--validate) of the text table: every language of
// the settings' switcher has a column, every key has a text in each of them, and every key
// a template or the game's code asks for is in the table (a text's key, and the bonus
// themes' list of keys).
#include "platform/mediation/house_ad_overlay.h"

namespace rp {

class Engine;

class LocalizationCheck {
 public:
  // Keys the game's code looks up itself (the rest are set on texts in the templates).
  static constexpr const char* kCodeKeys[] = {"Level",
                                               "Collect",
                                               "Likes",
                                               "SeeYouSoon",
                                               "PhotoSaved",
                                               "PhotoNotSaved",
                                               "Max",
                                               "NO_AD_AVAILABLE",
                                               HouseAdOverlay::kKeyRewardIn,
                                               HouseAdOverlay::kKeyRewardEarned};

  // Reports each problem as a content error of the table's file.
  static void Run(Engine& engine);
};

}  // namespace rp

/*
 * Start runs whole within the routine's first advance; the yield then gives the frame back.
 */
#include "sdk/core/startup/kovrin_sdk_init.h"

#include "sdk/core/startup/i_k_attribution.h"

namespace kovrin {

SeqRoutine KovrinSDKInit::Init() {
  attribution_.Start(pool_, selfDefine_);
  co_yield KNextFrame{};
}

}  // namespace kovrin

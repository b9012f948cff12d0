#pragma once
// NoAttribution: the stand-in until an attribution service is attached. It knows
// nothing, so every attribution field of the analytics header is null (the flags false).
#include "sdk/core/startup/i_k_attribution.h"

namespace kovrin {

class NoAttribution : public IKAttribution {
 public:
  void Start() override {}
  AttributionData Current() const override { return {}; }
};

}  // namespace kovrin

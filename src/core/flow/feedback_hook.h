#pragma once
// FeedbackHook: the per-engine sound-and-haptics outlet. It starts as the stand-in
// (DefaultFeedback); the audio side installs its managers at start-up and tests install
// recording fakes. Setting null restores the stand-in.
#include <memory>

#include "core/flow/i_feedback.h"

namespace rp {

class Engine;

class FeedbackHook {
 public:
  // The engine's outlet (the stand-in until one is set).
  static IFeedback& Of(Engine& engine);
  static void Set(Engine& engine, std::shared_ptr<IFeedback> feedback);

 private:
  std::shared_ptr<IFeedback> feedback_;
};

}  // namespace rp

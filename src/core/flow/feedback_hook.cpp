/*
 * Keeps one feedback outlet per engine, held as an engine service.
 */
#include "core/flow/feedback_hook.h"

#include "core/flow/default_feedback.h"
#include "engine/engine.h"

namespace rp {

IFeedback& FeedbackHook::Of(Engine& engine) {
  FeedbackHook& hook = engine.Service<FeedbackHook>();
  if (!hook.feedback_) hook.feedback_ = std::make_shared<DefaultFeedback>();
  return *hook.feedback_;
}

void FeedbackHook::Set(Engine& engine, std::shared_ptr<IFeedback> feedback) {
  engine.Service<FeedbackHook>().feedback_ = std::move(feedback);
}

}  // namespace rp

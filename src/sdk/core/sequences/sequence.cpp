/*
 * Turns nested routines and sequences into single steps over a stack. Step builds the body,
 * advances the top entry and lets Push place what it yielded. Errors thrown while an entry
 * advances go to OnException, and once one is recorded Done is true and stepping stops.
 */
#include "sdk/core/sequences/sequence.h"

#include "sdk/core/k_sdk_exception.h"

namespace kovrin {

void Sequence::Cancel() {
  if (!Done()) OnException(std::make_exception_ptr(SequenceCancelException()));
}

bool Sequence::TryContinue() {
  if (!exception_) return false;
  try {
    std::rethrow_exception(exception_);
  } catch (const SequenceCancelException&) {
    // The stack is left as it was, so the next Step picks up the same entry.
    exception_ = nullptr;
    return true;
  } catch (...) {
    return false;
  }
}

SeqRoutine Sequence::Wait() {
  std::shared_ptr<Sequence> self = shared_from_this();
  while (!self->Done()) co_yield KNextFrame{};
}

void Sequence::Reset() {
  stack_.clear();
  built_ = false;
}

void Sequence::OnException(std::exception_ptr error) { Record(std::move(error)); }

bool Sequence::Step() {
  if (!built_) {
    stack_.emplace_back(Body());
    built_ = true;
  }
  if (Done()) return false;
  try {
    if (auto* routine = std::get_if<SeqRoutine>(&stack_.back())) {
      if (routine->Advance()) {
        Push(routine->TakeYield());
      } else {
        stack_.pop_back();
      }
      return true;
    }
    std::shared_ptr<Sequence> nested = std::get<std::shared_ptr<Sequence>>(stack_.back());
    if (nested->Step()) return true;
    std::exception_ptr failure = nested->Exception();
    stack_.pop_back();
    // The nested entry is already popped here, so if an override does not record the failure, the
    // parent goes on.
    if (failure) OnException(failure);
  } catch (...) {
    // A routine that threw stays on the stack; having ended, it is popped by the next Step unless
    // an error was recorded.
    OnException(std::current_exception());
  }
  return true;
}

void Sequence::Push(SeqYield&& yielded) {
  if (auto* routine = std::get_if<SeqRoutine>(&yielded)) {
    stack_.emplace_back(std::move(*routine));
  } else if (auto* nested = std::get_if<std::shared_ptr<Sequence>>(&yielded)) {
    // A null pointer is not pushed, so yielding one waits a frame.
    if (*nested) stack_.emplace_back(std::move(*nested));
  }
}

}  // namespace kovrin

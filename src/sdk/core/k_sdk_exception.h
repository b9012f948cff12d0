#pragma once
// The SDK's errors: KSdkException is the base of all of them; sequences raise
// SequenceException, and a cancelled sequence records SequenceCancelException.
#include <stdexcept>
#include <string>

namespace kovrin {

class KSdkException : public std::runtime_error {
 public:
  explicit KSdkException(const std::string& message) : std::runtime_error(message) {}
};

class SequenceException : public KSdkException {
 public:
  explicit SequenceException(const std::string& message) : KSdkException(message) {}
};

class SequenceCancelException : public SequenceException {
 public:
  SequenceCancelException() : SequenceException("the sequence was cancelled") {}
  explicit SequenceCancelException(const std::string& message) : SequenceException(message) {}
};

}  // namespace kovrin

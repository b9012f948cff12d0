#pragma once
// How long the frames of a run took, for the --frame-times report: each frame's wall time
// goes into a histogram of doubling buckets (under 1 ms, 1-2, 2-4 ... 32-64, 64 ms and more)
// and the longest is remembered with its frame number. Keeps every sample, so the
// percentiles are exact; a run of an hour at 60 Hz holds 216,000 floats.
#include <array>
#include <string>
#include <vector>

namespace rp {

class FrameTimes {
 public:
  static constexpr int kBuckets = 8;

  // Records one frame of `ms` milliseconds; frames are numbered from 1 in the order added.
  void Add(double ms);

  long frames() const { return long(samples_.size()); }
  double totalMs() const { return totalMs_; }
  double longestMs() const { return longestMs_; }
  long longestFrame() const { return longestFrame_; }
  // Frames that took longer than `ms`.
  long Over(double ms) const;
  // The time under which the fraction `p` (0..1) of the frames stayed.
  double Percentile(double p) const;
  const std::array<long, kBuckets>& buckets() const { return buckets_; }
  // "< 1 ms", "1-2 ms" ... "64+ ms".
  static std::string BucketName(int bucket);

  // The histogram as lines of text, one per bucket with a bar.
  std::string Histogram() const;

 private:
  std::vector<float> samples_;
  std::array<long, kBuckets> buckets_{};
  double totalMs_ = 0;
  double longestMs_ = 0;
  long longestFrame_ = 0;
};

}  // namespace rp

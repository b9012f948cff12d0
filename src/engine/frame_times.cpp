/*
 * Collects frame times as raw samples and running totals, then derives percentiles and a text
 * histogram from them.
 */
#include "engine/frame_times.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace rp {

void FrameTimes::Add(double ms) {
  ms = std::max(ms, 0.0);
  samples_.push_back(float(ms));
  totalMs_ += ms;
  // The size test lets a first frame of 0 ms become the longest; on a tie the earlier frame stays.
  if (ms > longestMs_ || samples_.size() == 1) {
    longestMs_ = ms;
    longestFrame_ = long(samples_.size());
  }
  int bucket = 0;
  // 3 ms passes edges 1 and 2 and stops at 4, landing in bucket 2, "2-4 ms"; 64 ms and more stop
  // at bucket 7.
  for (double edge = 1; bucket < kBuckets - 1 && ms >= edge; edge *= 2) ++bucket;
  ++buckets_[size_t(bucket)];
}

long FrameTimes::Over(double ms) const {
  return long(std::count_if(samples_.begin(), samples_.end(), [ms](float s) { return double(s) > ms; }));
}

double FrameTimes::Percentile(double p) const {
  if (samples_.empty()) return 0;
  std::vector<float> sorted = samples_;
  // With 10 samples, 0.5 picks index 5, and 1.0 would give 10, so it is capped at 9.
  const size_t at = std::min(sorted.size() - 1, size_t(std::clamp(p, 0.0, 1.0) * double(sorted.size())));
  std::nth_element(sorted.begin(), sorted.begin() + long(at), sorted.end());
  return double(sorted[at]);
}

std::string FrameTimes::BucketName(int bucket) {
  if (bucket <= 0) return "< 1 ms";
  const int low = 1 << (bucket - 1);
  if (bucket >= kBuckets - 1) return fmt::format("{}+ ms", low);
  return fmt::format("{}-{} ms", low, low * 2);
}

std::string FrameTimes::Histogram() const {
  constexpr int kBarWidth = 40;
  // At least 1, so a run without frames does not divide by zero.
  const long most = std::max(1L, *std::max_element(buckets_.begin(), buckets_.end()));
  std::string out;
  for (int b = 0; b < kBuckets; ++b) {
    const long n = buckets_[size_t(b)];
    // A bucket with any frame shows at least one mark, so a lone hitch is never hidden.
    const int bar = n == 0 ? 0 : std::max(1, int(std::lround(double(n) * kBarWidth / double(most))));
    out += fmt::format("  {:>8} {:>7}  {}\n", BucketName(b), n, std::string(size_t(bar), '#'));
  }
  return out;
}

}  // namespace rp

/*
 * Times each frame between BeginFrame and EndFrame and turns the collected times into a report.
 * EndFrame also notes, once each, when the first frame was done, the memory held then, and when
 * something was first drawn. JsonLine and Text only read that state; Text puts the readable part
 * first and ends with JsonLine's output.
 */
#include "app/frame_time_report.h"

#include <fmt/format.h>

#include "engine/process_stats.h"

namespace rp {

void FrameTimeReport::BeginFrame() {
  frameStartMs_ = MillisecondsSinceStart();
  if (runStartMs_ < 0) runStartMs_ = frameStartMs_;
}

void FrameTimeReport::EndFrame(long framesDrawn) {
  const double now = MillisecondsSinceStart();
  times_.Add(now - frameStartMs_);
  // Still -1 only during the first frame's end, so the time and the memory are taken once. The
  // time counts from the program's start, not from the frame's.
  if (firstFrameMs_ < 0) {
    firstFrameMs_ = now;
    firstFrameMemoryMB_ = double(CurrentMemoryBytes()) / 1e6;
  }
  // Without a renderer the count stays 0 and this stays -1, which Text prints as "never" and
  // JsonLine as -1.0.
  if (firstDrawMs_ < 0 && framesDrawn > 0) firstDrawMs_ = now;
}

std::string FrameTimeReport::JsonLine() const {
  const double wallSeconds = times_.totalMs() / 1000;
  // For example, 600 frames of 1/60 s are 10 s of game; done in 2 s of wall time, the factor is 5.
  // With no wall time measured, 0 is printed instead of dividing by zero.
  const double gameSeconds = double(times_.frames()) * frameSeconds_;
  std::string buckets;
  for (int b = 0; b < FrameTimes::kBuckets; ++b) buckets += fmt::format("{}{}", b ? "," : "", times_.buckets()[size_t(b)]);
  return fmt::format(
      "{{\"frameTimes\":{{\"frames\":{},\"longestMs\":{:.2f},\"longestFrame\":{},\"p50Ms\":{:.3f},\"p99Ms\":{:.3f},"
      "\"over33Ms\":{},\"firstFrameMs\":{:.1f},\"firstDrawMs\":{:.1f},\"firstFrameMemoryMB\":{:.1f},\"peakMemoryMB\":{:.1f},"
      "\"peakTextureMB\":{:.1f},\"realTimeFactor\":{:.1f},"
      "\"buckets\":[{}]}}}}",
      times_.frames(), times_.longestMs(), times_.longestFrame(), times_.Percentile(0.5), times_.Percentile(0.99),
      times_.Over(33.0), firstFrameMs_, firstDrawMs_, firstFrameMemoryMB_, double(PeakMemoryBytes()) / 1e6,
      peakTextureMB_, wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0, buckets);
}

std::string FrameTimeReport::Text() const {
  const double wallSeconds = times_.totalMs() / 1000;
  const double gameSeconds = double(times_.frames()) * frameSeconds_;
  std::string out = fmt::format(
      "frame times: {} frames in {:.2f} s ({:.0f}x real time); longest {:.1f} ms (frame {}), median {:.2f} ms, "
      "99th percentile {:.2f} ms, {} over 33 ms\n",
      times_.frames(), wallSeconds, wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0, times_.longestMs(),
      times_.longestFrame(), times_.Percentile(0.5), times_.Percentile(0.99), times_.Over(33.0));
  out += times_.Histogram();
  out += fmt::format("start-up: first frame done {:.1f} ms after start, first frame drawn {}\n", firstFrameMs_,
                     firstDrawMs_ < 0 ? std::string("never") : fmt::format("{:.1f} ms after start", firstDrawMs_));
  out += fmt::format("memory: {:.1f} MB after the first frame, {:.1f} MB at the peak; textures at most {:.1f} MB\n",
                     firstFrameMemoryMB_, double(PeakMemoryBytes()) / 1e6, peakTextureMB_);
  out += JsonLine() + "\n";
  return out;
}

}  // namespace rp

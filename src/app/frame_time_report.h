#pragma once
// The --frame-times report of a run: every frame's wall time (input, logic and drawing),
// when the first frame was ticked and drawn after the program started, the memory held
// after the first frame and at the peak (and, of it, the textures' highest), and how much faster than real time the run went. Printed on stderr at the end as a
// histogram followed by one JSON line ({"frameTimes": {...}}) for scripts to read.
#include <cstddef>
#include <string>

#include "engine/frame_times.h"

namespace rp {

class FrameTimeReport {
 public:
  // `frameSeconds` is the game time one frame stands for.
  explicit FrameTimeReport(double frameSeconds) : frameSeconds_(frameSeconds) {}

  // Call just before a frame starts and just after it ends; `framesDrawn` is the renderer's
  // count after the frame (0 without a renderer).
  void BeginFrame();
  void EndFrame(long framesDrawn);
  // The most the run's textures held at once (RGBA bytes), told at the end.
  void SetPeakTextureBytes(size_t bytes) { peakTextureMB_ = double(bytes) / 1e6; }

  const FrameTimes& times() const { return times_; }
  // The report text: the histogram, then the JSON line.
  std::string Text() const;
  std::string JsonLine() const;

 private:
  double frameSeconds_;
  FrameTimes times_;
  double frameStartMs_ = 0;
  double firstFrameMs_ = -1;  // -1: not yet
  double firstDrawMs_ = -1;
  double firstFrameMemoryMB_ = 0;
  double peakTextureMB_ = 0;
  double runStartMs_ = -1;
};

}  // namespace rp

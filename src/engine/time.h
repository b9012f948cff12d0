#pragma once
// Game time of the frame loop. Scaled time stops when timeScale is 0 (popups pause the
// game that way); unscaled time always runs.
namespace rp {

struct Time {
  float deltaTime = 0;          // scaled seconds of this frame
  float unscaledDeltaTime = 0;  // real seconds of this frame
  float time = 0;               // scaled seconds since start
  float unscaledTime = 0;       // real seconds since start
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float fixedTime = 0;          // scaled time reached by the fixed steps
  long frameCount = 0;
  int targetFrameRate = 60;
};

}  // namespace rp

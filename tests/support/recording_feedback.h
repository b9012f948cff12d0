#pragma once
// RecordingFeedback: a feedback outlet for tool tests that notes every sound, loop and
// light tap asked for, in order. Header-only.
#include <string>
#include <vector>

#include "core/flow/i_feedback.h"

namespace rp::test {

// Every sound, loop and tap asked for, in order.
struct RecordingFeedback : IFeedback {
  void PlaySoundEffect(const std::string& _name) override { sounds.push_back(_name); }
  void VibrationLight() override { ++vibrations; }
  void PlayLoopSound(const std::string& _name) override {
    loops.push_back("start " + _name);
    looping = true;
  }
  void StopLoopSound(const std::string& _name) override {
    loops.push_back("stop " + _name);
    looping = false;
  }
  int Count(const std::string& sound) const {
    int n = 0;
    for (const std::string& s : sounds) n += s == sound;
    return n;
  }
  std::vector<std::string> sounds;
  std::vector<std::string> loops;
  bool looping = false;
  int vibrations = 0;
};

}  // namespace rp::test

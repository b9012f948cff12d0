#pragma once
// GamePause: who is holding the game still. Every popup or overlay that stops game time
// holds a pause of its own; game time runs again only when the last holder lets go, so a
// popup closing over another one does not start the game under the one still open.
// Delays and tweens on game time wait meanwhile; unscaled ones go on.
#include <vector>

namespace rp {

class Engine;

class GamePause {
 public:
  // The pause of `engine`.
  static GamePause& Of(Engine& engine);

  // `holder` holds a pause (a second hold by the same holder changes nothing); game time
  // stops.
  void Hold(Engine& engine, const void* holder);
  // `holder` lets go of its pause (nothing when it holds none); game time runs again when
  // nobody holds one.
  void Release(Engine& engine, const void* holder);
  // True while someone holds a pause.
  bool paused() const { return !holders_.empty(); }

 private:
  void Apply(Engine& engine) const;

  std::vector<const void*> holders_;
};

}  // namespace rp

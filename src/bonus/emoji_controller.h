#pragma once
// EmojiController: one side of the score stage: an emote per kind showing the quality of
// that side's pick (one after another), then the side's likes counting up to its score.
#include <functional>
#include <memory>
#include <vector>

#include "core/data/type_of_action.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine/routine.h"

namespace rp {

class GameObject;
class Sprite;
class Text;

class EmojiController : public Component {
 public:
  static constexpr float kEmoteTime = 0.45f;  // seconds each emote takes to appear
  static constexpr float kCountTime = 2.0f;   // seconds of the likes' count

  // The emote slots in showing order, and the kind each stands for; a slot's first child
  // image shows the emote.
  std::vector<TypeOfAction> kinds;
  std::vector<Ref<GameObject>> slots;
  std::vector<std::shared_ptr<Sprite>> spriteEmojis;  // per quality: bad, not good, ok, love
  Ref<Text> textLike;
  bool isCharacter = true;  // the player's side
  std::function<void()> doneShowEmoji;

  // Shows the emotes, draws the score and counts it up, then doneShowEmoji.
  void ShowEmoji();
  void ResetStage();

 private:
  Routine StartEffectEmoji();
};

}  // namespace rp

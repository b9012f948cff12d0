#pragma once
// RandomBotPanel: the opponent search. The two sides slide in, a shuffle of avatars and
// names runs fast and then slows, and settles on an opponent chosen at random (any avatar
// with any name); the "VS" pops in, and after a second the theme intro starts while the
// sides slide away. The chosen opponent (SPRITE_BOT, NAME_BOT) stays until the next search.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine/routine.h"

namespace rp {

class CanvasGroup;
class Engine;
class RectTransform;
class Sprite;
class Text;
class UiImage;

class RandomBotPanel : public Component {
 public:
  static constexpr float kSlideTime = 0.5f;
  static constexpr float kSideOffset = 2000;
  static constexpr float kDelaySearch = 0.75f;
  static constexpr int kFastFlips = 11;
  static constexpr float kFastFlipTime = 0.08f;
  static constexpr int kSlowFlips = 5;
  static constexpr float kVsTime = 0.5f;
  static constexpr float kDelayTheme = 1.0f;
  static constexpr float kDelayLeave = 0.1f;

  Ref<CanvasGroup> group;
  Ref<UiImage> iconAvatarBot;
  Ref<Text> nameBot;
  Ref<RectTransform> textVS, parentUser, parentBot;
  std::vector<std::shared_ptr<Sprite>> avatarsRandom;  // entry 0 is also the placeholder
  // The opponents' names.
  static const std::vector<std::string>& nameRandom();

  // The opponent chosen last.
  static std::shared_ptr<Sprite> SPRITE_BOT(Engine& engine);
  static std::string NAME_BOT(Engine& engine);

  // Runs the search; `_callback` starts the theme intro.
  void RandomBot(std::function<void()> _callback);
  // Back to the placeholder ("???"), hidden.
  void ResetStage();
  // The wait after slow flip n (0-based).
  static float SlowFlipTime(int _n);

 private:
  Routine Search(std::function<void()> _callback);
  void ShowFlip(int _avatar, int _name);
};

}  // namespace rp

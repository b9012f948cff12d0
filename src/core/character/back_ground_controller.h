#pragma once
// BackGroundController: shows the level's gameplay background behind the makeover and its
// story-end background behind the photo and end screens. Entry L - 1 of each list serves
// story level L; a hidden background keeps its picture and goes fully transparent.
#include <memory>
#include <vector>

#include "common/singleton_dont_destroy.h"
#include "engine/ref.h"

namespace rp {

class Sprite;
class SpriteRenderer;

class BackGroundController : public SingletonDontDestroy<BackGroundController> {
 public:
  static constexpr const char* kTypeName = "BackGroundController";

  std::vector<std::shared_ptr<Sprite>> ListBGGameplay;  // one per story level
  std::vector<std::shared_ptr<Sprite>> ListBGStoryEnd;  // one per story level
  Ref<SpriteRenderer> BGGameplay;
  Ref<SpriteRenderer> BGStoryEnd;

  // Shows (with the current level's picture) or hides the gameplay background.
  void ActiveBGGameplay(bool _active);
  // Shows (with the current level's picture) or hides the story-end background.
  void ActiveBGStoryEnd(bool _active);

 private:
  void Apply(SpriteRenderer* renderer, const std::vector<std::shared_ptr<Sprite>>& list, bool active, const char* what);
};

}  // namespace rp

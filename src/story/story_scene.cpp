/*
 * Fades a scene's picture from black to white tint whenever the component is switched on, then
 * calls doneFade to let the story go on.
 */
#include "story/story_scene.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/ui_image.h"

namespace rp {

void StoryScene::OnEnable() {
  UiImage* picture = bg.get();
  if (!picture) {
    Log().error("story scene \"{}\": no picture (bg); its line follows at once", gameObject().name());
    // Called here too, since the line is brought up from doneFade and would otherwise not appear.
    if (doneFade) doneFade();
    return;
  }
  picture->color = Color{0, 0, 0, 1};
  Ref<StoryScene> self(this);
  engine()
      .tweens()
      .Value<Color>(picture, [picture] { return picture->color; }, [picture](Color c) { picture->color = c; },
                    Color::White(), timeFade, &picture->lifeToken())
      .OnComplete([self] {
        if (self && self->doneFade) self->doneFade();
      });
}

}  // namespace rp

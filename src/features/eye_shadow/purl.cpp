/*
 * Gives a glitter piece its picture and full scale, then either puts it on its local point or
 * tweens it there.
 */
#include "features/eye_shadow/purl.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"

namespace rp {

void Purl::Show(const DataPurl& _data) {
  transform().SetLocalScale({1, 1, 1});
  if (SpriteRenderer* r = spritePurl.get()) r->sprite = _data.spritePurl;
}

void Purl::AnimFly(const DataPurl& _data) {
  Show(_data);
  const Camera* camera = Camera::main(engine());
  // With an orthographicSize of 5 and a point at x 1, the flight starts at x 3.5. Without a main
  // camera it starts on the point itself.
  const float from = camera ? camera->orthographicSize / 2 : 0;
  transform().SetLocalPosition({_data.posPurl.x + from, _data.posPurl.y, 0});
  engine().tweens().LocalMove(transform(), {_data.posPurl.x, _data.posPurl.y, 0}, kFlyTime).SetEase(Ease::InOutSine);
}

void Purl::SetData(const DataPurl& _data) {
  Show(_data);
  transform().SetLocalPosition({_data.posPurl.x, _data.posPurl.y, 0});
}

}  // namespace rp

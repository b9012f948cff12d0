/*
 * Drives one pooled tile: SetData stores the pick and its tap handler, OnClick runs that handler,
 * and the list moves the tile up or down as its choice changes. Both moves go through
 * MoveContainerTo, so a newer move replaces the one still running. Icon, container, mark and
 * handler may each be missing.
 */
#include "ui/options/option.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace rp {

void Option::Awake() {
  ButtonBase::Awake();
  if (!rect) rect = &RectTransform::Of(gameObject());
  // Must be read before the first SetData, which overwrites sizeDelta and falls back to this size
  // when given {0, 0}.
  if (imageShow) authoredIconSize_ = imageShow->rectTransform().sizeDelta();
}

void Option::SetData(const DataPick& _data, std::function<void()> _onclick, Vec2 _size) {
  dataOption = _data;
  onclick = std::move(_onclick);
  if (imageShow) {
    imageShow->sprite = _data.icon;
    // A tile back from another list must not keep that list's icon size.
    const bool sized = _size.x != 0 || _size.y != 0;
    imageShow->rectTransform().SetSizeDelta(sized ? _size : authoredIconSize_);
  }
  if (container) {
    Vec3 p = container->transform().localPosition();
    container->transform().SetLocalPosition({p.x, p.y, 0});
  }
  if (pick) pick->gameObject().SetActive(false);
}

void Option::OnClick() {
  if (onclick) onclick();
}

void Option::MoveUp() {
  MoveContainerTo(kRiseHeight);
  if (pick) pick->gameObject().SetActive(true);
}

void Option::MoveDefault() {
  MoveContainerTo(0);
  if (pick) pick->gameObject().SetActive(false);
}

bool Option::marked() const { return pick && pick->gameObject().activeSelf(); }

void Option::OnDisable() { MoveDefault(); }

void Option::MoveContainerTo(float y) {
  RectTransform* rt = container.get();
  if (!rt) return;
  // Two tweens on one container would fight over its y. The x is kept; only y travels, to 60 or
  // back to 0.
  engine().tweens().Kill(rt);
  const Vec2 to{rt->anchoredPosition().x, y};
  engine().tweens().Value<Vec2>(rt, [rt] { return rt->anchoredPosition(); }, [rt](Vec2 p) { rt->SetAnchoredPosition(p); }, to,
                                kMoveDuration, &rt->lifeToken());
}

}  // namespace rp

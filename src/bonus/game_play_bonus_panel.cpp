/*
 * Prepares the dressing stage and leads into the turns. Enabling the panel replaces the doll,
 * while AnimIconTheme fills in the level's pictures and text, plays the icon intro and at its end
 * passes doneGameplay on and calls FirstTurn. ResetStage puts the stage back to hidden, with the
 * icon and tray at zero scale, ready for the next intro.
 */
#include "bonus/game_play_bonus_panel.h"

#include "bonus/character_bonus_level.h"
#include "bonus/game_play_bonus_controller.h"
#include "bonus/stage_group.h"
#include "core/sequencer/game_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "engine/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "ui/screens/ui_manager.h"
#include "platform/localization/localization.h"

namespace rp {

namespace {

// Gives null for an index outside the list, so a level with no entry leaves the current picture or
// text as it was. Each list is checked by its own length.
template <class T>
const T* Entry(const std::vector<T>& list, int index) {
  return index >= 0 && index < int(list.size()) ? &list[size_t(index)] : nullptr;
}

}  // namespace

void GamePlayBonusPanel::OnEnable() { MakeDoll(); }

void GamePlayBonusPanel::MakeDoll() {
  // The screen can be enabled many times, so the previous doll is destroyed before a new one is
  // made under the same holder.
  if (CharacterBonusLevel* old = curCharacter.get()) engine().scene().Destroy(&old->gameObject());
  curCharacter = nullptr;
  GameManager* game = GameManager::Instance();
  std::shared_ptr<Template> doll = game ? game->GetCharcterBonus() : nullptr;
  RectTransform* holder = holderCharacter.get();
  if (!doll || !holder) {
    Log().error("bonus: no doll for bonus challenge {}", game ? game->LEVEL_BONUS() : -1);
    return;
  }
  GameObject* made = Instantiate(engine(), *doll, &holder->transform());
  curCharacter = made ? made->GetComponentInChildren<CharacterBonusLevel>(true) : nullptr;
  CharacterBonusLevel* character = curCharacter.get();
  if (!character) return;
  UIManager* ui = UIManager::Existing();
  RectTransform* root = ui ? ui->RectTrans() : nullptr;
  // 1920 stands in for the canvas height when there is no root. A view 1500 high on a 1920 canvas
  // places the doll at 1500 - 960 = 540.
  const float h = root ? root->rect().h : 1920;
  if (RectTransform* v = view.get()) character->SetPos(v->rect().h - h / 2);
}

void GamePlayBonusPanel::AnimIconTheme() {
  GameManager* game = GameManager::Instance();
  const int level = game ? game->LEVEL_BONUS() : 0;
  if (UiImage* back = bg.get())
    if (const auto* s = Entry(ListSpriteBG, level)) back->sprite = *s;
  if (UiImage* icon = iconTheme.get())
    if (const auto* s = Entry(ListSpriteIcon, level)) icon->sprite = *s;
  if (Text* theme = textTheme.get())
    if (const auto* t = Entry(ListstringText, level))
      theme->text = Localization::Of(engine()).GetTranslationOr(*t, *t);
  ShowStage(_group.get(), true);
  UiImage* icon = iconTheme.get();
  Ref<GamePlayBonusPanel> self(this);
  // Holds the hand-over in one place, as it runs either after the intro or at once when there is
  // no icon. doneGameplay is copied only at this moment, so it must be set on the panel before the
  // intro ends.
  auto start = [self] {
    if (!self) return;
    GamePlayBonusController* turns = self->gamePlayController.get();
    if (!turns) return;
    turns->doneGameplay = self->doneGameplay;
    turns->FirstTurn();
  };
  if (!icon) {
    start();
    return;
  }
  TweenManager& tweens = engine().tweens();
  Transform& t = icon->transform();
  // The resting height has to be read before the icon is moved to the middle, because the settle
  // step returns it there.
  const float restY = t.position().y;
  t.SetLocalScale({0, 0, 1});
  // The middle of the screen: the root canvas's own place.
  UIManager* ui = UIManager::Existing();
  const Vec3 middle = ui ? ui->transform().position() : Vec3{};
  t.SetPosition({t.position().x, middle.y, t.position().z});
  // Swell, hold and settle take 1.0 + 0.5 + 1.0 = 2.5 seconds. The steps keep a plain reference to
  // the icon's transform, so each is tied to the icon's life token. The move and the last scaling
  // last equally long, and only the scaling carries the hand-over, so the turns start once.
  tweens.Scale(t, kIconSwell, kIconSwellTime).SetEase(Ease::InOutSine).SetLink(icon->lifeToken()).OnComplete([&tweens, &t, restY, start] {
    tweens.DelayedCall(kIconHold, [&tweens, &t, restY, start] {
      tweens.MoveY(t, restY, kIconSettleTime).SetEase(Ease::InOutSine).SetLink(t.gameObject().lifeToken());
      tweens.Scale(t, 1.0f, kIconSettleTime).SetEase(Ease::InOutSine).SetLink(t.gameObject().lifeToken()).OnComplete(start);
    }, &t.gameObject().lifeToken());
  });
}

void GamePlayBonusPanel::ResetStage() {
  ShowStage(_group.get(), false);
  if (UiImage* icon = iconTheme.get()) icon->transform().SetLocalScale({0, 0, 1});
  // The tray grows in at the first turn.
  if (GamePlayBonusController* turns = gamePlayController.get())
    if (RectTransform* tray = turns->container.get()) tray->transform().SetLocalScale({0, 0, 1});
}

}  // namespace rp

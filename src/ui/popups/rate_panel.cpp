/*
 * Shows the rating popup, tracks the chosen stars and remembers that the player has rated. Awake
 * collects the stars that OnEnable then lights; each tap updates the count that Rate compares with
 * starNeedToRate.
 */
#include "ui/popups/rate_panel.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "platform/store/store_link.h"
#include "ui/popups/star_rate.h"

namespace rp {

void RatePanel::ShowPopupRating(Engine& engine) {
  // Only the key's presence counts, not its value. Rate writes it and exit doesn't, so the popup
  // can return after an exit.
  if (engine.prefs().HasKey(KEY_RATING)) return;
  RatePanel* panel = engine.scene().FindObjectOfType<RatePanel>(true);
  if (!panel) {
    Log().debug("Can't Find RatePanel");
    return;
  }
  panel->gameObject().SetActive(true);
}

void RatePanel::Awake() {
  Popup::Awake();
  if (Button* exit = btnExit.get()) exit->onClick.AddListener(*this, [this] { OnExit(); });
  if (Button* rate = btnRate.get()) rate->onClick.AddListener(*this, [this] { Rate(); });
  StarsRate.clear();
  for (StarRate* star : gameObject().GetComponentsInChildren<StarRate>(true)) StarsRate.emplace_back(star);
  for (size_t i = 0; i < StarsRate.size(); ++i) {
    // Indexes start at 0, the count at 1: tapping the third star gives i = 2, lights stars 0 to 2
    // and sets the count to 3, below the default 4, so Rate skips the store.
    StarsRate[i]->onclickStar = [this, i] {
      cntStarRate = int(i) + 1;
      LightStars(int(i));
      Log().debug("rating: {} star(s)", cntStarRate);
    };
  }
}

void RatePanel::OnEnable() {
  Popup::OnEnable();
  cntStarRate = int(StarsRate.size());
  LightStars(cntStarRate - 1);
}

void RatePanel::LightStars(int _index) {
  for (size_t j = 0; j < StarsRate.size(); ++j)
    if (StarRate* star = StarsRate[j].get()) star->SetLit(int(j) <= _index);
}

void RatePanel::Rate() {
  if (cntStarRate >= starNeedToRate) StoreLink::Open(engine());
  OnExit();
  engine().prefs().SetInt(KEY_RATING, 1);
  engine().prefs().Save();
}

}  // namespace rp

#pragma once
// RatePanel: "do you like the game?" with five stars, offered after a bonus challenge until
// the player has pressed rate once ("RATING", stored at once). It opens with every star
// lit; a tap on a star lights the stars up to it. Rate opens the game's store page when at
// least starNeedToRate stars are lit, and closes the popup for good either way; exit
// closes it until next time.
#include <vector>

#include "engine/ref.h"
#include "ui/screens/popup.h"

namespace rp {

class Button;
class Engine;
class StarRate;

class RatePanel : public Popup {
 public:
  static constexpr const char* KEY_RATING = "RATING";

  Ref<Button> btnExit, btnRate;
  int starNeedToRate = 4;
  std::vector<Ref<StarRate>> StarsRate;  // collected from the children, in order
  int cntStarRate = 0;                   // stars lit

  // Opens the game's rating popup unless the player has rated already.
  static void ShowPopupRating(Engine& engine);

  void Awake() override;
  void OnEnable() override;
  // Lights stars 0.._index; the others go gray.
  void LightStars(int _index);
  void Rate();
};

}  // namespace rp

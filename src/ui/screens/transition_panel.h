#pragma once
// TransitionPanel: the two curtains that hide a change of screen. The fade turns the
// screen black over a second, runs the change, and clears over another second. The loading
// curtain fades in a pink board, slides the logo in from the left, holds, slides it out to
// the right, runs the change and fades away. The logo leans into its motion: a damped
// spring pulls its tilt towards veloRotate degrees while it moves right, back to 0 when it
// stops. The panel is switched on only while a curtain runs.
#include <functional>

#include "common/spring_feel.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class CanvasGroup;
class RectTransform;
class UiImage;

class TransitionPanel : public Component {
 public:
  static constexpr float kFadeDuration = 1.0f;     // game seconds to black and back
  static constexpr float kCurtainFade = 0.3f;      // real seconds of the curtain's fades
  static constexpr float kLogoSlide = 0.5f;        // seconds of each logo slide
  static constexpr float kLogoHold = 0.5f;         // seconds the logo rests in the middle

  Ref<UiImage> backgroundFade;  // the black fade layer
  Ref<CanvasGroup> group;       // the loading curtain
  Ref<RectTransform> rectLogo;  // the logo that slides across
  float offset = 1500;          // the logo's off-screen distance
  float veloRotate = 2;         // tilt target, degrees, while the logo moves right
  float cacheVelo = 0;          // the logo's x in the previous frame
  SpringFeel::tDampedSpringMotionParams springPram;
  float currentScale = 0;       // the logo's tilt, degrees
  float velScale = 0;           // its velocity
  float currentTarget = 0;      // its target
  int frequency = 10;
  float dampingRatio = 0.3f;

  // The black fade; `callback` runs once while the screen is black.
  void ActiveTransitionByFade(std::function<void()> callback);
  // The loading curtain; `callback` runs once while the screen is covered.
  void ActiveTransitionByLoad(std::function<void()> callback);

  void Update() override;

 private:
  void SetLogoX(float x);
};

}  // namespace rp

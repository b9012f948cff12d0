#pragma once
// TakePhotoPanel: the photo screen at the end of a makeover. Over the finished face it
// shows a viewfinder and the camera button; the button fades the controls away, the whole
// screen is captured and filed in the album, a flash goes off, the photo shows for a
// moment and then goes to the end screen, and the photo screen closes.
#include <memory>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine/routine.h"

namespace rp {

class Button;
class CanvasGroup;
class Sprite;
class UiImage;

class TakePhotoPanel : public Component {
 public:
  static constexpr float kDelayReady = 1.25f;    // seconds from the screen to its camera
  static constexpr float kFadeControls = 0.25f;  // seconds the controls take to fade out
  static constexpr float kDelayFlash = 0.5f;     // seconds from the capture to the flash
  static constexpr float kFlashFade = 0.4f;      // real seconds of the flash's fade
  static constexpr float kDelayHandOver = 0.5f;  // seconds the photo shows before the end screen

  Ref<UiImage> photo;                     // shows the capture
  Ref<UiImage> flash;                     // a white flash over the screen; optional
  Ref<Button> buttonTakePhoto;
  Ref<CanvasGroup> groupPhoto;            // the controls
  std::shared_ptr<Sprite> photoScreenShot;

  void Awake() override;
  void OnEnable() override;

  // What the camera button does.
  void OnClickTakePhoto();

 private:
  Routine TakePhoto();
  void ShowPhoto(bool _shown);
};

}  // namespace rp

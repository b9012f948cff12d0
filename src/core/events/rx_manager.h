#pragma once
// RxManager: the game's event bus. Tools, face features, the step sequencer, the option
// list, the panels and the camera talk through these channels instead of holding one
// another. A publish delivers synchronously, in subscription order, to the listeners
// subscribed at that moment; every listener subscribes with its own component as owner,
// so the subscription ends with it. Listeners of the broad TypeOfAction channels filter
// by kind. The accessors return the current engine's channels.
#include "core/events/rx_channels.h"
#include "common/singleton_dont_destroy.h"

namespace rp {

class RxManager : public SingletonDontDestroy<RxManager> {
 public:
  static constexpr const char* kTypeName = "RxManager";

  // All channels of the current engine (of a detached set when no engine is alive).
  static RxChannels& Channels();
  static RxChannels& Channels(Engine& engine) { return engine.Service<RxChannels>(); }

  // A tool of this kind has arrived and can be dragged.
  static Subject<TypeOfAction>& ActiveTool() { return Channels().ActiveTool; }
  // The current action is complete (always true).
  static Subject<bool>& DoneActionMakeUp() { return Channels().DoneActionMakeUp; }
  // The eyes should follow this tool's object.
  static Subject<Ref<GameObject>>& ActiveEyeFollow() { return Channels().ActiveEyeFollow; }
  // Cleanser foam opacity, 0 to 1.
  static Subject<float>& FacialFoam() { return Channels().FacialFoam; }
  // One pass of a brush-like tool of this kind is finished.
  static Subject<TypeOfAction>& DoneBrush() { return Channels().DoneBrush; }
  // Open a skin-mask peel surface at this world point.
  static Subject<Vec3>& NewSkinMask() { return Channels().NewSkinMask; }
  // Open a bandage peel surface.
  static Subject<DataBandage>& NewBandageMask() { return Channels().NewBandageMask; }
  // Open an eye-patch peel surface at this world point.
  static Subject<Vec3>& NewEyeMask() { return Channels().NewEyeMask; }
  // Open the nose-strip peel surface at this world point.
  static Subject<Vec3>& NewAcnePeekMask() { return Channels().NewAcnePeekMask; }
  // A step other than the last is complete (always true).
  static Subject<bool>& DoneStepMakeUp() { return Channels().DoneStepMakeUp; }
  // World position of the character's face centre.
  static Subject<Vec2>& CenterFaceData() { return Channels().CenterFaceData; }
  // Aim and zoom the camera for this action kind.
  static Subject<TypeOfAction>& ViewCameraByTypeTool() { return Channels().ViewCameraByTypeTool; }
  // Open the option list of this kind for the first pick.
  static Subject<TypeOfAction>& ActiveOption() { return Channels().ActiveOption; }
  // Open the option list again for the final pick.
  static Subject<TypeOfAction>& ActiveOptionFinal() { return Channels().ActiveOptionFinal; }
  // The player's first pick.
  static Subject<DataPick>& ChooseOption() { return Channels().ChooseOption; }
  // A pick to show on the face at once.
  static Subject<DataPick>& ChooseOptionFinal() { return Channels().ChooseOptionFinal; }
  // Move the camera to one of the fixed framings.
  static Subject<TypeZoom>& ViewCameraByTypeZoom() { return Channels().ViewCameraByTypeZoom; }
  // Offer the choose button.
  static Subject<bool>& ShowButtonChoose() { return Channels().ShowButtonChoose; }
  // The choose button was pressed.
  static Subject<bool>& ClickButtonChoose() { return Channels().ClickButtonChoose; }
  // Offer the done button of a final pick.
  static Subject<bool>& ShowButtonChooseFinal() { return Channels().ShowButtonChooseFinal; }
  // The done button of a final pick was pressed.
  static Subject<bool>& ClickButtonChooseFinal() { return Channels().ClickButtonChooseFinal; }
  // Show (true) or hide (false) the makeover screen's settings button.
  static Subject<bool>& ShowButtonSetting() { return Channels().ShowButtonSetting; }
  // Start (true) or stop (false) the character's winking.
  static Subject<bool>& ActiveWinkEye() { return Channels().ActiveWinkEye; }
  // Destroy every tool and the finished-look model (always true).
  static Subject<bool>& DestroyToolMakeUp() { return Channels().DestroyToolMakeUp; }
  // A salon object shows a level.
  static Subject<DataItemDecor>& UpdateItemDecor() { return Channels().UpdateItemDecor; }
  // A pick in the bonus challenge.
  static Subject<DataPick>& ChooseOptionBonus() { return Channels().ChooseOptionBonus; }
  // Start the glitter layer of the eye shadow.
  static Subject<bool>& ActivePurlEyeShadow() { return Channels().ActivePurlEyeShadow; }
  // The glitter layer is laid.
  static Subject<bool>& DonePurlEyeShadow() { return Channels().DonePurlEyeShadow; }
  // Moisturiser cream opacity, 0 to 1.
  static Subject<float>& MoitureFoam() { return Channels().MoitureFoam; }
};

}  // namespace rp

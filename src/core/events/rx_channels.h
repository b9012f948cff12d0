#pragma once
// The game's 29 event channels of one engine, created together on first use and never
// replaced. Each carries one payload type; see RxManager for the accessors.
#include "core/data/data_bandage.h"
#include "core/data/data_item_decor.h"
#include "core/data/so_option.h"
#include "core/data/type_of_action.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/subject.h"

namespace rp {

struct RxChannels {
  Subject<TypeOfAction> ActiveTool;
  Subject<bool> DoneActionMakeUp;
  // The tool's object; the eyes follow its transform while the Ref holds.
  Subject<Ref<GameObject>> ActiveEyeFollow;
  Subject<float> FacialFoam;
  Subject<TypeOfAction> DoneBrush;
  Subject<Vec3> NewSkinMask;
  Subject<DataBandage> NewBandageMask;
  Subject<Vec3> NewEyeMask;
  Subject<Vec3> NewAcnePeekMask;
  Subject<bool> DoneStepMakeUp;
  Subject<Vec2> CenterFaceData;
  Subject<TypeOfAction> ViewCameraByTypeTool;
  Subject<TypeOfAction> ActiveOption;
  Subject<TypeOfAction> ActiveOptionFinal;
  Subject<DataPick> ChooseOption;
  Subject<DataPick> ChooseOptionFinal;
  Subject<TypeZoom> ViewCameraByTypeZoom;
  Subject<bool> ShowButtonChoose;
  Subject<bool> ClickButtonChoose;
  Subject<bool> ShowButtonChooseFinal;
  Subject<bool> ClickButtonChooseFinal;
  Subject<bool> ShowButtonSetting;
  Subject<bool> ActiveWinkEye;
  Subject<bool> DestroyToolMakeUp;
  Subject<DataItemDecor> UpdateItemDecor;
  Subject<DataPick> ChooseOptionBonus;
  Subject<bool> ActivePurlEyeShadow;
  Subject<bool> DonePurlEyeShadow;
  Subject<float> MoitureFoam;
};

}  // namespace rp

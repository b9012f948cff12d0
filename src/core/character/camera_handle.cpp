/*
 * Turns framing requests into tweens on the camera object's transform and the camera's
 * orthographic size, and keeps the measured view limits in one Statics object per engine. Requests
 * arrive over two RxManager channels, pick an entry of zoomCameraData and end in MoveCamByData; a
 * third channel supplies the face centre used as an anchor. When a framing ends, UpdateCamera
 * schedules MeasureLimits, whose results the static getters return. MeasureStart has to run first,
 * because MoveCamByData scales the start size it records.
 */
#include "core/character/camera_handle.h"

#include "common/delay_utils.h"
#include "core/events/rx_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/routine.h"
#include "engine/tween.h"

namespace rp {

namespace {

// With no engine alive the statics read these defaults and writes go nowhere.
CameraHandle::Statics& CurrentStatics() {
  if (Engine* engine = Engine::Current()) return CameraHandle::StaticsOf(*engine);
  static CameraHandle::Statics detached;
  // Resetting on each call drops whatever an earlier caller wrote through the returned reference,
  // so the defaults hold every time.
  detached = {};
  return detached;
}

// A tool's arrival point lies this share of the half height below the view's centre.
constexpr float kEnableToolDrop = 0.4f;

}  // namespace

CameraHandle::Statics& CameraHandle::StaticsOf(Engine& engine) { return engine.Service<Statics>(); }

float CameraHandle::LimitLeftX() { const Statics& s = CurrentStatics(); return s.posCamera.x - s.limitX; }
float CameraHandle::LimitRightX() { const Statics& s = CurrentStatics(); return s.posCamera.x + s.limitX; }
float CameraHandle::LimitUpY() { const Statics& s = CurrentStatics(); return s.posCamera.y + s.limitY; }
float CameraHandle::LimitUnderY() { const Statics& s = CurrentStatics(); return s.posCamera.y - s.limitY; }
Vec2 CameraHandle::PosMoveToEnableTool() {
  const Statics& s = CurrentStatics();
  // With the camera at y 0 and a limitY of 5, the point lies at y -2.
  return {s.posCamera.x, s.posCamera.y - kEnableToolDrop * s.limitY};
}
float CameraHandle::limitX() { return CurrentStatics().limitX; }
float CameraHandle::limitY() { return CurrentStatics().limitY; }
Vec2 CameraHandle::posCamera() { return CurrentStatics().posCamera; }
int CameraHandle::isRightEye() { return CurrentStatics().isRightEye; }
// Stores exactly 1 or -1, with 0 counting as 1, because ViewByTypeTool negates the value to change
// sides and a stored 0 would never change.
void CameraHandle::SetIsRightEye(int _value) { CurrentStatics().isRightEye = _value < 0 ? -1 : 1; }

void CameraHandle::Awake() {
  cameraMain = Camera::main(engine());
  if (!cameraMain) cameraMain = gameObject().GetComponent<Camera>();
  if (!cameraMain) Log().error("CameraHandle on \"{}\": no main camera; the view will not be framed", gameObject().name());
  if (!zoomCameraData)
    Log().error("CameraHandle on \"{}\": no camera framing table (zoomCameraData); the view will not be framed",
                gameObject().name());
  UpdateCamera();
  RxManager::ViewCameraByTypeTool().Subscribe(*this, [this](const TypeOfAction& kind) { ViewByTypeTool(kind); });
  RxManager::ViewCameraByTypeZoom().Subscribe(*this, [this](const TypeZoom& zoom) { ViewByTypeZoom(zoom); });
  RxManager::CenterFaceData().Subscribe(*this, [this](const Vec2& centre) { posCenterFace = centre; });
}

void CameraHandle::Start() { engine().routines().Start(*this, MeasureStart()); }

Routine CameraHandle::MeasureStart() {
  // The scene places and sizes the camera during its first frames; measure what it settles on.
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  if (!cameraMain) co_return;
  sizeCameraDefault = cameraMain->orthographicSize;
  posCamDefault = transform().position();
}

void CameraHandle::UpdateCamera() {
  // The callback runs a frame later, when this component may be gone, so it holds a Ref and tests
  // it instead of capturing a bare pointer.
  Ref<CameraHandle> self(this);
  DelayUtils::DelayOneFrame([self] {
    if (self) self->MeasureLimits();
  });
}

void CameraHandle::MeasureLimits() {
  Camera* camera = cameraMain.get();
  if (!camera) return;
  Statics& s = StaticsOf(engine());
  // orthographicSize is half the visible height, so a size of 5 at an aspect of 0.5 gives a limitX
  // of 2.5 and a limitY of 5.
  s.limitX = camera->orthographicSize * camera->aspect();
  s.limitY = camera->orthographicSize;
  const Vec3 p = transform().position();
  s.posCamera = {p.x, p.y};
}

void CameraHandle::KillFraming() {
  // Position and size are tweened under separate keys, the transform and the address of
  // orthographicSize, so each needs its own Kill.
  engine().tweens().Kill(&transform());
  if (Camera* camera = cameraMain.get()) engine().tweens().Kill(&camera->orthographicSize);
}

void CameraHandle::MoveCamByData(const ZoomData& _data) {
  Camera* camera = cameraMain.get();
  // A start size of 0 means MeasureStart has not recorded it yet; scaling it would give a view of
  // size 0.
  if (sizeCameraDefault == 0 || !camera) return;
  const Vec2 anchor = _data.typeOfPos == TypeOfPos::CenterFace ? posCenterFace : Vec2{posCamDefault.x, posCamDefault.y};
  // The framing sets only x and y; the camera keeps its current depth.
  const Vec3 target{anchor.x + _data.offset.x, anchor.y + _data.offset.y, transform().position().z};
  // The ratio applies to the start size and not the current one, so repeated framings don't
  // compound: a start size of 5 and a ratio of 0.6 give 3 each time.
  const float size = sizeCameraDefault * _data.ratioCamera;
  // This comes before the instant branch too, since a tween left running would pull the camera
  // away from the position and size set there.
  KillFraming();
  if (_data.timeMoveCamera == 0) {
    transform().SetPosition(target);
    camera->orthographicSize = size;
    UpdateCamera();
    return;
  }
  TweenManager& tweens = engine().tweens();
  // The move and the size change share one duration and a linear ease, so they end together and
  // the limits need refreshing from only one of them, the size tween below.
  tweens.Move(transform(), target, _data.timeMoveCamera).SetEase(Ease::Linear);
  Ref<Camera> cam(camera);
  Ref<CameraHandle> self(this);
  tweens
      .Value<float>(
          &camera->orthographicSize, [cam] { return cam ? cam->orthographicSize : 0.f; },
          [cam](float v) {
            if (cam) cam->orthographicSize = v;
          },
          size, _data.timeMoveCamera, &camera->lifeToken())
      .SetEase(Ease::Linear)
      .OnComplete([self] {
        if (self) self->UpdateCamera();
      });
}

void CameraHandle::ViewByTypeTool(TypeOfAction _kind) {
  if (!zoomCameraData) return;
  const ZoomCameraData& zoom = *zoomCameraData;
  if (IsAccessoryKind(_kind)) {
    MoveCamByData(zoom.zoomChooseOption);
    return;
  }
  switch (_kind) {
    case TypeOfAction::BrushEyeShadow:
    case TypeOfAction::Razor:
    case TypeOfAction::BrushEyebrow:
    case TypeOfAction::BrushEyeLiner:
    case TypeOfAction::EyeLash: {
      Statics& s = StaticsOf(engine());
      // The side is read before it is flipped, so a value of 1 shows the right eye and leaves -1
      // for the next request. The flip happens even when MoveCamByData ignores the framing.
      MoveCamByData(s.isRightEye == 1 ? zoom.zoomDataEyeRight : zoom.zoomDataEyeLeft);
      s.isRightEye = -s.isRightEye;
      break;
    }
    case TypeOfAction::Tape:
    case TypeOfAction::ShaveFoam: MoveCamByData(zoom.zoomOutCenter); break;
    default: MoveCamByData(zoom.zoomDataCenterFace); break;
  }
}

void CameraHandle::ViewByTypeZoom(TypeZoom _zoom) {
  if (!zoomCameraData) return;
  const ZoomCameraData& zoom = *zoomCameraData;
  switch (_zoom) {
    case TypeZoom::DoneStep: MoveCamByData(zoom.zoomDoneStep); break;
    case TypeZoom::Default: MoveCamByData(zoom.zoomDefault); break;
    case TypeZoom::Center: MoveCamByData(zoom.zoomDataCenterFace); break;
    case TypeZoom::DoneMakeup: MoveCamByData(zoom.zoomDoneMakeUp); break;
  }
}

}  // namespace rp

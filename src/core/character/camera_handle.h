#pragma once
// CameraHandle: frames the work of each action by moving and zooming the orthographic main
// camera (it sits on the camera's object and moves that object), and publishes the visible
// rectangle that the tools use to stay on screen. The limits describe the framing reached,
// not one in progress: they are measured one frame after each framing ends. Framing
// requests are ignored until the camera has measured its start size, two frames in.
// The statics read the current engine's values (zero limits, right eye when no engine).
#include <memory>

#include "core/data/type_of_action.h"
#include "core/data/zoom_camera_data.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine/routine.h"

namespace rp {

class Camera;
class Engine;

class CameraHandle : public Component {
 public:
  // What every tool reads of the camera, one set per engine.
  struct Statics {
    float limitX = 0;    // half the visible width
    float limitY = 0;    // half the visible height
    Vec2 posCamera;      // the camera's x, y when the limits were last measured
    int isRightEye = 1;  // 1: the next eye framing shows the right eye, -1 the left
  };

  std::shared_ptr<ZoomCameraData> zoomCameraData;  // the eight framings
  Ref<Camera> cameraMain;                          // taken when created
  Vec2 posCenterFace;                              // the face centre, from CenterFaceData
  Vec3 posCamDefault;                              // the camera's start position
  float sizeCameraDefault = 0;                     // the start size; 0 until measured

  // The visible rectangle's edges and the point a tool flies to when it arrives.
  static float LimitLeftX();
  static float LimitRightX();
  static float LimitUpY();
  static float LimitUnderY();
  static Vec2 PosMoveToEnableTool();
  static float limitX();
  static float limitY();
  static Vec2 posCamera();
  // Which eye the next eye framing shows (1 right, -1 left); every level starts with 1.
  static int isRightEye();
  static void SetIsRightEye(int _value);
  // The engine's values, for whoever needs to write or inspect them.
  static Statics& StaticsOf(Engine& engine);

  // Takes the main camera, schedules the first limits refresh, listens to its channels.
  void Awake() override;
  // Measures the start size and position after the end of two frames.
  void Start() override;

  // Moves and zooms to a framing (at once when its move time is 0); ignored before the
  // start size is known.
  void MoveCamByData(const ZoomData& _data);
  // Measures the limits at the end of this frame.
  void UpdateCamera();
  // The framing of an action kind (the eye framings alternate right, left, right ...).
  void ViewByTypeTool(TypeOfAction _kind);
  // One of the fixed framings; an unknown zoom type does nothing.
  void ViewByTypeZoom(TypeZoom _zoom);

 private:
  Routine MeasureStart();
  // Reads the limits off the camera now.
  void MeasureLimits();
  // Stops a framing still moving, so the last one asked for wins.
  void KillFraming();
};

}  // namespace rp

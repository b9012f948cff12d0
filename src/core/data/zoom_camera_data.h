#pragma once
// ZoomCameraData: the camera's eight framings. A ZoomData is one framing: how long the
// move takes (0 jumps), what it is anchored to, the orthographic size as a multiple of
// the camera's start size, and an offset added to the anchor.
#include <memory>
#include <string>

#include "core/data/data_reader.h"
#include "core/data/so_base.h"
#include "core/data/type_of_action.h"
#include "engine/math.h"

namespace rp {

struct ZoomData {
  float timeMoveCamera = 0;
  TypeOfPos typeOfPos = TypeOfPos::CenterFace;
  float ratioCamera = 1;  // unauthored: keep the start size rather than collapse to nothing
  Vec2 offset;
  static void Read(const DataNode& node, ZoomData& out);
};

class ZoomCameraData : public SO_Base {
 public:
  static constexpr const char* kResourceKind = "camera framing table";
  ZoomData zoomDefault;
  ZoomData zoomDataCenterFace;
  ZoomData zoomDataEyeRight;
  ZoomData zoomDataEyeLeft;
  ZoomData zoomDoneStep;
  ZoomData zoomChooseOption;
  ZoomData zoomOutCenter;
  ZoomData zoomDoneMakeUp;

  static std::shared_ptr<ZoomCameraData> LoadResource(Resources& res, const std::string& path, std::string& error) {
    return LoadDataAsset<ZoomCameraData>(res, path, error);
  }
  static void Read(const DataNode& node, ZoomCameraData& out);
};

}  // namespace rp

/*
 * Reads the eight camera framings from one data node, each from the member that shares its field's
 * name.
 */
#include "core/data/zoom_camera_data.h"

#include <array>

namespace rp {

namespace {
// The order follows the numbers of TypeOfPos: CenterFace is 0, Default is 1.
constexpr std::array<std::string_view, 2> kTypeOfPosNames = {"CenterFace", "Default"};
}

void ZoomData::Read(const DataNode& node, ZoomData& out) {
  // Leaves out untouched, so a fresh framing keeps its defaults: CenterFace, ratio 1 and a move
  // time of 0.
  if (!node.IsObject()) return;
  node["timeMoveCamera"].Read(out.timeMoveCamera);
  node["typeOfPos"].ReadEnum(out.typeOfPos, kTypeOfPosNames, "TypeOfPos");
  node["ratioCamera"].Read(out.ratioCamera);
  node["offset"].Read(out.offset);
}

void ZoomCameraData::Read(const DataNode& node, ZoomCameraData& out) {
  ZoomData::Read(node["zoomDefault"], out.zoomDefault);
  ZoomData::Read(node["zoomDataCenterFace"], out.zoomDataCenterFace);
  ZoomData::Read(node["zoomDataEyeRight"], out.zoomDataEyeRight);
  ZoomData::Read(node["zoomDataEyeLeft"], out.zoomDataEyeLeft);
  ZoomData::Read(node["zoomDoneStep"], out.zoomDoneStep);
  ZoomData::Read(node["zoomChooseOption"], out.zoomChooseOption);
  ZoomData::Read(node["zoomOutCenter"], out.zoomOutCenter);
  ZoomData::Read(node["zoomDoneMakeUp"], out.zoomDoneMakeUp);
}

}  // namespace rp

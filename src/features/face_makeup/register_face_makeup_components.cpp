#include "features/face_makeup/register_face_makeup_components.h"

#include "core/tools/register_tool_components.h"
#include "engine/component_registry.h"
#include "engine/field_reader.h"
#include "engine/render/sprite_renderer.h"
#include "features/face_makeup/brush_face_blush.h"
#include "features/face_makeup/brush_face_contour.h"
#include "features/face_makeup/brush_lip.h"
#include "features/face_makeup/brush_nose.h"
#include "features/face_makeup/center_face.h"
#include "features/face_makeup/face_blush.h"
#include "features/face_makeup/face_contour.h"
#include "features/face_makeup/face_decor.h"
#include "features/face_makeup/lip.h"
#include "features/face_makeup/nose.h"

namespace rp {

void RegisterFaceMakeupComponents(ComponentRegistry& registry) {
  registry.Add<FaceBlush>("FaceBlush", [](FaceBlush& c, FieldReader& r) {
    r.Object("suggest", c.suggest);
    r.ComponentRef("sprite", c.sprite);
  });
  registry.Add<FaceContour>("FaceContour", [](FaceContour& c, FieldReader& r) { r.ComponentRef("sprite", c.sprite); });
  registry.Add<Nose>("Nose", [](Nose& c, FieldReader& r) {
    r.ComponentRef("noseHighlight", c.noseHighlight);
    r.ComponentRef("noseContour", c.noseContour);
    r.Object("suggest", c.suggest);
  });
  registry.Add<Lip>("Lip", [](Lip& c, FieldReader& r) {
    r.ComponentRef("up", c.up);
    r.ComponentRef("under", c.under);
  });
  registry.Add<FaceDecor>("FaceDecor", [](FaceDecor& c, FieldReader& r) {
    r.ComponentRef("sprite1", c.sprite1);
    r.ComponentRef("sprite2", c.sprite2);
  });
  registry.Add<CenterFace>("CenterFace");
  registry.Add<BrushFaceBlush>("BrushFaceBlush", [](BrushFaceBlush& c, FieldReader& r) { MakeupBrush::LoadFields(c, r); });
  registry.Add<BrushFaceContour>("BrushFaceContour",
                                 [](BrushFaceContour& c, FieldReader& r) { MakeupBrush::LoadFields(c, r); });
  registry.Add<BrushNose>("BrushNose", [](BrushNose& c, FieldReader& r) {
    MakeupBrush::LoadFields(c, r);
    ReadTypeOfAction(r, "brushNext", c.brushNext);
  });
  registry.Add<BrushLip>("BrushLip", [](BrushLip& c, FieldReader& r) { MakeupBrush::LoadFields(c, r); });
}

}  // namespace rp

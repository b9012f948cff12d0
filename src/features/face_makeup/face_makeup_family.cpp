#include "features/face_makeup/face_makeup_family.h"

#include "engine/game_object.h"
#include "features/face_makeup/face_blush.h"
#include "features/face_makeup/face_contour.h"
#include "features/face_makeup/lip.h"
#include "features/face_makeup/nose.h"
#include "features/face_makeup/i_face_makeup_features.h"
#include "features/face_makeup/register_face_makeup_components.h"

namespace rp {

std::vector<ToolFamily::KindTool> FaceMakeupFamily::Tools() const {
  return {{TypeOfAction::BrushFaceContour, "Templates/Tools/BrushFaceContour"},
          {TypeOfAction::BrushNoseContour, "Templates/Tools/BrushNoseContour"},
          {TypeOfAction::BrushNoseHighLight, "Templates/Tools/BrushNoseHighLight"},
          {TypeOfAction::FaceBlush, "Templates/Tools/BrushFaceBlush"},
          {TypeOfAction::Lip, "Templates/Tools/BrushLip"}};
}

void FaceMakeupFamily::RegisterComponents(ComponentRegistry& registry) const { RegisterFaceMakeupComponents(registry); }

void FaceMakeupFamily::ForceFinishAction(TypeOfAction kind, GameObject& character) const {
  switch (kind) {
    case TypeOfAction::BrushFaceContour:
      if (IFaceContour* contour = character.GetComponentInChildren<IFaceContour>(true)) contour->ForceFinish();
      break;
    case TypeOfAction::BrushNoseContour:
      if (INose* nose = character.GetComponentInChildren<INose>(true)) nose->ForceFinish();
      break;
    default: break;
  }
}

std::vector<ToolFamily::ToolProblem> FaceMakeupFamily::CheckTool(TypeOfAction kind, GameObject&,
                                                                 GameObject& character) const {
  // Whether the character has the feature the brush of `kind` paints, the brush's component
  // type and what the feature is.
  bool has = true;
  const char* brush = "";
  const char* feature = "";
  switch (kind) {
    case TypeOfAction::FaceBlush: {
      const FaceBlush* blush = character.GetComponentInChildren<FaceBlush>(true);
      has = blush && blush->sprite, brush = "BrushFaceBlush", feature = "blush layer (FaceBlush with its sprite)";
      break;
    }
    case TypeOfAction::BrushFaceContour: {
      const FaceContour* contour = character.GetComponentInChildren<FaceContour>(true);
      has = contour && contour->sprite, brush = "BrushFaceContour", feature = "contour layer (FaceContour with its sprite)";
      break;
    }
    case TypeOfAction::BrushNoseContour:
    case TypeOfAction::BrushNoseHighLight: {
      const Nose* nose = character.GetComponentInChildren<Nose>(true);
      has = nose && nose->noseContour && nose->noseHighlight, brush = "BrushNose",
      feature = "nose layers (Nose with its contour and highlight)";
      break;
    }
    case TypeOfAction::Lip: {
      const Lip* lip = character.GetComponentInChildren<Lip>(true);
      has = lip && lip->up && lip->under, brush = "BrushLip", feature = "lips (Lip with its upper and lower lip)";
      break;
    }
    default: break;
  }
  if (has) return {};
  return {{brush, "", std::string("the brush paints the character's ") + feature + ", and the character has none"}};
}

}  // namespace rp

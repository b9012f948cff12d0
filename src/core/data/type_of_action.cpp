/*
 * Converts action kinds to and from their names and numbers, and sorts them into sets by how their
 * picks are handled. The name table is indexed by the kind's number, so both name conversions rest
 * on its order. The option set is built from three smaller sets, while the saved set is a list of
 * its own.
 */
#include "core/data/type_of_action.h"

#include <array>

namespace rp {

namespace {
// Entry i names the kind numbered i, so "None" must stay at 31. A new kind needs its name here and
// a larger kTypeOfActionCount; a missing name still compiles and leaves an empty entry at the end.
constexpr std::array<std::string_view, kTypeOfActionCount> kNames = {
    "StickAcne", "FoamCleanser", "HandClean", "ClearFoam", "SkinMask", "BrushMask", "Foundation",
    "ApplyFoundation", "CleaningForcep", "Bandage", "BandageScratch", "EyeMask", "BrushAcnePeek",
    "Scissors", "BrushEyeShadow", "Razor", "BrushEyebrow", "BrushEyeLiner", "Mascara", "Len",
    "BrushFaceContour", "BrushNoseContour", "BrushNoseHighLight", "FaceBlush", "Lip", "Hair", "Shirt",
    "HeadAccessory", "Earring", "Necklace", "Tattoo", "None", "Glasses", "EyeLash", "StrokeEyeLash",
    "FaceDecor", "ScissorHairBeard", "Shower", "Tape", "ShaveFoam", "RazorBeard", "Moiture",
    "HandMoiture"};
}  // namespace

std::string_view ToString(TypeOfAction kind) {
  int i = int(kind);
  return i >= 0 && i < kTypeOfActionCount ? kNames[i] : std::string_view("?");
}

std::optional<TypeOfAction> TypeOfActionFromName(std::string_view name) {
  for (int i = 0; i < kTypeOfActionCount; ++i)
    if (kNames[i] == name) return TypeOfAction(i);
  return std::nullopt;
}

std::optional<TypeOfAction> TypeOfActionFromInt(int value) {
  if (value < 0 || value >= kTypeOfActionCount) return std::nullopt;
  return TypeOfAction(value);
}

bool IsAccessoryKind(TypeOfAction k) {
  using T = TypeOfAction;
  return k == T::Hair || k == T::Shirt || k == T::HeadAccessory || k == T::Earring || k == T::Necklace || k == T::FaceDecor;
}

bool IsColorKind(TypeOfAction k) {
  using T = TypeOfAction;
  return k == T::BrushEyeShadow || k == T::BrushEyebrow || k == T::BrushEyeLiner || k == T::FaceBlush || k == T::Lip;
}

bool IsDirectPickKind(TypeOfAction k) {
  using T = TypeOfAction;
  return k == T::EyeMask || k == T::Mascara || k == T::Len || k == T::EyeLash;
}

bool IsOptionKind(TypeOfAction k) { return IsAccessoryKind(k) || IsColorKind(k) || IsDirectPickKind(k); }

// Narrower than IsOptionKind: EyeMask and FaceDecor open the option list, but their picks are not
// saved.
bool IsSavedPickKind(TypeOfAction k) {
  using T = TypeOfAction;
  switch (k) {
    case T::BrushEyeShadow: case T::BrushEyeLiner: case T::BrushEyebrow: case T::Mascara: case T::Len:
    case T::FaceBlush: case T::Lip: case T::Hair: case T::Shirt: case T::HeadAccessory: case T::Earring:
    case T::Necklace: case T::EyeLash:
      return true;
    default:
      return false;
  }
}

}  // namespace rp

#pragma once
// The vocabulary of a makeover: every step of a level is a list of these kinds, every tool
// and every option list is keyed by one. The numbers are stored in level data and in saved
// progress, so they never change.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/enum_names.h"

namespace rp {

enum class TypeOfAction : int32_t {
  StickAcne = 0,
  FoamCleanser = 1,
  HandClean = 2,
  ClearFoam = 3,
  SkinMask = 4,
  BrushMask = 5,
  Foundation = 6,
  ApplyFoundation = 7,
  CleaningForcep = 8,
  Bandage = 9,
  BandageScratch = 10,
  EyeMask = 11,
  BrushAcnePeek = 12,
  Scissors = 13,
  BrushEyeShadow = 14,
  Razor = 15,
  BrushEyebrow = 16,
  BrushEyeLiner = 17,
  Mascara = 18,
  Len = 19,
  BrushFaceContour = 20,
  BrushNoseContour = 21,
  BrushNoseHighLight = 22,
  FaceBlush = 23,
  Lip = 24,
  Hair = 25,
  Shirt = 26,
  HeadAccessory = 27,
  Earring = 28,
  Necklace = 29,
  Tattoo = 30,
  None = 31,
  Glasses = 32,
  EyeLash = 33,
  StrokeEyeLash = 34,
  FaceDecor = 35,
  ScissorHairBeard = 36,
  Shower = 37,
  Tape = 38,
  ShaveFoam = 39,
  RazorBeard = 40,
  Moiture = 41,
  HandMoiture = 42,
};

constexpr int kTypeOfActionCount = 43;

// Name of a kind as written in level data ("StickAcne"); "?" for a number outside 0..42.
std::string_view ToString(TypeOfAction kind);
// Kind from its name or nullopt.
std::optional<TypeOfAction> TypeOfActionFromName(std::string_view name);
// Kind from its stored number or nullopt when outside 0..42.
std::optional<TypeOfAction> TypeOfActionFromInt(int value);

// The fixed kind sets several systems agree on.
// Hair, Shirt, HeadAccessory, Earring, Necklace, FaceDecor: the pick is worn at once.
bool IsAccessoryKind(TypeOfAction kind);
// BrushEyeShadow, BrushEyebrow, BrushEyeLiner, FaceBlush, Lip: choose, brush, final pick.
bool IsColorKind(TypeOfAction kind);
// EyeMask, Mascara, Len, EyeLash: the pick is taken at once and the tool follows.
bool IsDirectPickKind(TypeOfAction kind);
// The three sets above: these kinds open the option list when their action starts.
bool IsOptionKind(TypeOfAction kind);
// The 13 kinds whose pick is kept in saved progress.
bool IsSavedPickKind(TypeOfAction kind);

// Level data and templates may name a kind ("StickAcne") or give its number.
template <>
struct EnumNames<TypeOfAction> {
  static std::optional<TypeOfAction> FromName(std::string_view name) { return TypeOfActionFromName(name); }
  static std::optional<TypeOfAction> FromInt(int value) { return TypeOfActionFromInt(value); }
};

enum class TypeZoom : int32_t { DoneStep = 0, Default = 1, Center = 2, DoneMakeup = 3 };
enum class TypeOfPos : int32_t { CenterFace = 0, Default = 1 };
enum class QualityItem : int32_t { bad = 0, notGood = 1, ok = 2, love = 3 };

}  // namespace rp

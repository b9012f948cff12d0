#pragma once
// DataIdSaveMakeUp: the saved record of one story level: how far the makeover got and the
// pick the player made for each saved-pick kind. Fields are in stored order; a new record
// is all 0 / false.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/data/type_of_action.h"

namespace rp {

struct DataIdSaveMakeUp {
  bool replay = false;  // completed at least once; never cleared
  int cntDoneStep = 0;  // finished steps (0 = not started or restarted)
  int progress = 0;     // finished steps / steps x 100, truncated
  int idEyeShadow = 0;
  int idEyeLiner = 0;
  int idEyebrow = 0;
  int idMascara = 0;
  int idLen = 0;
  int idFaceblush = 0;
  int idLip = 0;
  int idHair = 0;
  int idShirt = 0;
  int idHeadAccessory = 0;
  int idEarring = 0;
  int idNecklace = 0;
  int idEyeLash = 0;

  // The pick field of a saved-pick kind; null for every other kind (EyeMask and FaceDecor
  // picks are not kept).
  int* PickField(TypeOfAction kind);
  const int* PickField(TypeOfAction kind) const;

  // Appends the stored form: {"replay":false,"cntDoneStep":0,...} in field order, no spaces.
  void AppendJson(std::string& out) const;
  // Reads a stored record field by field: unknown fields are ignored, missing ones stay
  // 0 / false, and a known field of the wrong type stays at its default with one line
  // "<field>: <what>" added to `problems`.
  static DataIdSaveMakeUp Read(const nlohmann::json& node, std::vector<std::string>& problems);

  bool operator==(const DataIdSaveMakeUp&) const = default;
};

}  // namespace rp

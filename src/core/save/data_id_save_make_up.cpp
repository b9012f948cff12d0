/*
 * Writes one level's record as JSON text and reads it back, with one table driving both
 * directions. Each row ties a stored name to its member and, for picks, to the TypeOfAction it
 * belongs to, so writing, reading and PickField stay in agreement. A new int field needs a member
 * and a row here; replay is handled apart because it is a bool. A bad field adds a line to the
 * problems list and reading goes on.
 */
#include "core/save/data_id_save_make_up.h"

#include <array>
#include <charconv>
#include <limits>

namespace rp {

namespace {

struct IntField {
  const char* name;
  int DataIdSaveMakeUp::*member;
  std::optional<TypeOfAction> kind;  // the saved-pick kind this field keeps, if any
};

// Stored order after "replay"; the save text must keep exactly this order.
constexpr std::array<IntField, 15> kIntFields{{
    {"cntDoneStep", &DataIdSaveMakeUp::cntDoneStep, std::nullopt},
    {"progress", &DataIdSaveMakeUp::progress, std::nullopt},
    {"idEyeShadow", &DataIdSaveMakeUp::idEyeShadow, TypeOfAction::BrushEyeShadow},
    {"idEyeLiner", &DataIdSaveMakeUp::idEyeLiner, TypeOfAction::BrushEyeLiner},
    {"idEyebrow", &DataIdSaveMakeUp::idEyebrow, TypeOfAction::BrushEyebrow},
    {"idMascara", &DataIdSaveMakeUp::idMascara, TypeOfAction::Mascara},
    {"idLen", &DataIdSaveMakeUp::idLen, TypeOfAction::Len},
    {"idFaceblush", &DataIdSaveMakeUp::idFaceblush, TypeOfAction::FaceBlush},
    {"idLip", &DataIdSaveMakeUp::idLip, TypeOfAction::Lip},
    {"idHair", &DataIdSaveMakeUp::idHair, TypeOfAction::Hair},
    {"idShirt", &DataIdSaveMakeUp::idShirt, TypeOfAction::Shirt},
    {"idHeadAccessory", &DataIdSaveMakeUp::idHeadAccessory, TypeOfAction::HeadAccessory},
    {"idEarring", &DataIdSaveMakeUp::idEarring, TypeOfAction::Earring},
    {"idNecklace", &DataIdSaveMakeUp::idNecklace, TypeOfAction::Necklace},
    {"idEyeLash", &DataIdSaveMakeUp::idEyeLash, TypeOfAction::EyeLash},
}};

// to_chars adds no terminator, so the length comes from the end pointer. The longest 32-bit value,
// -2147483648, takes 11 characters.
void AppendInt(std::string& out, int value) {
  char buf[16];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  (void)ec;  // an int always fits in 16 characters
  out.append(buf, end);
}

bool FitsInt(const nlohmann::json& v) {
  // Unsigned values are tested first because the JSON library also counts them as integers, and
  // one beyond the int64_t range could wrap into range in the test below. So 2147483647 fits and
  // 2147483648 does not.
  if (v.is_number_unsigned()) return v.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max());
  if (v.is_number_integer()) {
    const int64_t x = v.get<int64_t>();
    return x >= std::numeric_limits<int>::min() && x <= std::numeric_limits<int>::max();
  }
  // Floats end up here too, so 3.0 is refused although its value is whole.
  return false;
}

}  // namespace

int* DataIdSaveMakeUp::PickField(TypeOfAction kind) {
  // An empty kind equals no TypeOfAction, so the cntDoneStep and progress rows can't match.
  for (const IntField& f : kIntFields)
    if (f.kind == kind) return &(this->*f.member);
  return nullptr;
}

const int* DataIdSaveMakeUp::PickField(TypeOfAction kind) const {
  // The cast only lets both overloads share one lookup, which writes nothing; the result is const
  // again on return.
  return const_cast<DataIdSaveMakeUp*>(this)->PickField(kind);
}

void DataIdSaveMakeUp::AppendJson(std::string& out) const {
  // Each later field brings its own leading comma, so replay has to be written first.
  out += replay ? "{\"replay\":true" : "{\"replay\":false";
  for (const IntField& f : kIntFields) {
    out += ",\"";
    out += f.name;
    out += "\":";
    AppendInt(out, this->*f.member);
  }
  out += '}';
}

DataIdSaveMakeUp DataIdSaveMakeUp::Read(const nlohmann::json& node, std::vector<std::string>& problems) {
  DataIdSaveMakeUp out;
  // When the node is not an object, find gives end(), so all fields keep their defaults and no
  // problem is noted.
  if (auto it = node.find("replay"); it != node.end()) {
    if (it->is_boolean()) out.replay = it->get<bool>();
    else problems.push_back("replay: expected true or false; it reads as false");
  }
  for (const IntField& f : kIntFields) {
    auto it = node.find(f.name);
    if (it == node.end()) continue;
    // FitsInt has already checked the range, so narrowing to int loses nothing.
    if (FitsInt(*it)) out.*f.member = int(it->get<int64_t>());
    else problems.push_back(std::string(f.name) + ": expected a whole number; it reads as 0");
  }
  return out;
}

}  // namespace rp

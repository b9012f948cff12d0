/*
 * Turns the player's picks into qualities, an opponent's outfit and two scores. Picks gather in
 * dataPickItem during the turns; GetDataPickBot then grades them and fills both quality maps, and
 * the score draws read those maps. It therefore has to run after the last pick and before the
 * scores. Option ids are indexes into the kind's option list, and the quality bands refer to
 * options by the same ids.
 */
#include "bonus/point_controller.h"

#include "bonus/bonus_random.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace rp {

const std::vector<TypeOfAction>& PointController::FullType() {
  static const std::vector<TypeOfAction> kinds = {TypeOfAction::Shirt,    TypeOfAction::Len,     TypeOfAction::Lip,
                                                  TypeOfAction::Necklace, TypeOfAction::Earring, TypeOfAction::Hair};
  return kinds;
}

void PointController::ResetDataPick() {
  dataPickItem.clear();
  dataPickBot.clear();
  // A kind left unpicked in this challenge must not keep an earlier challenge's quality.
  qualityItemCharacter.clear();
  qualityItemBot.clear();
}

void PointController::SetDataBonus(OptionsByKind _dataBonus) {
  dataBonus = std::move(_dataBonus);
  // The old picks hold indexes into the lists just replaced, so they cannot be kept.
  ResetDataPick();
}

void PointController::UpdateDataPick(TypeOfAction _kind, const DataPick& _pick) {
  // Overwriting in place keeps one entry per kind, so changing one's mind within a turn does not
  // score twice.
  for (auto& [kind, pick] : dataPickItem)
    if (kind == _kind) {
      pick = _pick;
      return;
    }
  dataPickItem.emplace_back(_kind, _pick);
}

const DataQualityItem* PointController::Band(TypeOfAction _kind, QualityItem _quality) const {
  auto bands = dataQualityItem.find(_kind);
  if (bands == dataQualityItem.end() || !bands->second) return nullptr;
  auto band = bands->second->datasQuality.find(_quality);
  return band == bands->second->datasQuality.end() ? nullptr : &band->second;
}

QualityItem PointController::QualityOf(TypeOfAction _kind, int _id) const {
  for (QualityItem q : {QualityItem::bad, QualityItem::notGood, QualityItem::ok, QualityItem::love})
    if (const DataQualityItem* band = Band(_kind, q); band && band->id == _id) return q;
  return QualityItem::bad;
}

QualityItem PointController::Lower(QualityItem _quality) {
  // Steps down through the enum's integer value, so the grades must stay consecutive and in rising
  // order: love becomes ok, and bad stays bad.
  return _quality == QualityItem::bad ? QualityItem::bad : QualityItem(int(_quality) - 1);
}

void PointController::AppendBotPick(TypeOfAction _kind, QualityItem _quality) {
  const DataQualityItem* band = Band(_kind, _quality);
  std::shared_ptr<SO_Option> options = FindOptions(dataBonus, _kind);
  // The band's id is used as an index below, so it is checked against the list's length first. On
  // failure the outfit lacks this kind, though its quality is already recorded.
  if (!band || !options || band->id < 0 || band->id >= options->GetLength()) {
    Log().error("bonus: no {} option of quality {} for the opponent (the doll's bands or option list lack it)",
                ToString(_kind), ToString(_quality));
    return;
  }
  DataPick pick = options->_data[size_t(band->id)];
  pick.SetData(band->id, _kind);
  dataPickBot.push_back(pick);
}

const std::vector<DataPick>& PointController::GetDataPickBot() {
  // A list already built is returned as it is, so repeated calls show the same random choices;
  // picks made later do not change it until ResetDataPick.
  if (!dataPickBot.empty()) return dataPickBot;
  for (const auto& [kind, pick] : dataPickItem) {
    const QualityItem q = QualityOf(kind, pick.GetId());
    qualityItemCharacter[kind] = q;
    const QualityItem b = Lower(q);
    qualityItemBot[kind] = b;
    AppendBotPick(kind, b);
  }
  // Covers the kinds the player left out. They get a quality for the opponent only, so the
  // player's emote reads bad and the kind adds no points to the player's score.
  for (TypeOfAction kind : FullType()) {
    bool picked = false;
    for (const auto& entry : dataPickItem) picked = picked || entry.first == kind;
    if (picked) continue;
    const QualityItem b = QualityItem(BonusRandom::Of(engine()).Range(0, 4));
    qualityItemBot[kind] = b;
    AppendBotPick(kind, b);
  }
  return dataPickBot;
}

QualityItem PointController::GetQualityItemCharacter(TypeOfAction _kind) const {
  auto it = qualityItemCharacter.find(_kind);
  return it == qualityItemCharacter.end() ? QualityItem::bad : it->second;
}

QualityItem PointController::GetQualityItemBot(TypeOfAction _kind) const {
  auto it = qualityItemBot.find(_kind);
  return it == qualityItemBot.end() ? QualityItem::bad : it->second;
}

int PointController::Draw(const std::map<TypeOfAction, QualityItem>& _qualities) {
  int points = 0;
  // Adds one random roll per graded kind; a kind without a quality or a band adds nothing. A new
  // call gives a new total, so the stored result should be drawn once per challenge.
  for (TypeOfAction kind : FullType()) {
    auto q = _qualities.find(kind);
    if (q == _qualities.end()) continue;
    if (const DataQualityItem* band = Band(kind, q->second))
      points += BonusRandom::Of(engine()).Range(band->minPoint, band->maxPoint);
  }
  return points;
}

int PointController::CaculatePointCharacter() { return pointCharacter = Draw(qualityItemCharacter); }

int PointController::CaculatePointBot() { return pointBot = Draw(qualityItemBot); }

}  // namespace rp

#pragma once
// PointController: the scoring of a bonus challenge. It records the player's pick per kind
// (a later pick of a kind replaces the earlier; kinds keep the order of their first pick),
// derives the opponent's outfit (one quality grade lower for every kind the player picked,
// a random quality for the others) and draws both scores from the quality bands: each pick
// is worth a random number of points in its quality's band. The player wins ties. Nothing
// of it is stored; everything, the qualities included, starts afresh with each challenge.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "common/singleton_dont_destroy.h"
#include "core/data/data_option_char.h"
#include "core/data/so_option.h"
#include "core/data/so_quality_item_bonus.h"
#include "core/data/type_of_action.h"

namespace rp {

class PointController : public SingletonDontDestroy<PointController> {
 public:
  static constexpr const char* kTypeName = "PointController";

  // The six scored kinds, in scoring order.
  static const std::vector<TypeOfAction>& FullType();

  std::vector<std::pair<TypeOfAction, DataPick>> dataPickItem;  // the player's picks
  std::map<TypeOfAction, std::shared_ptr<SO_QualityItemBonus>> dataQualityItem;  // this doll's bands
  OptionsByKind dataBonus;                                     // this challenge's option lists
  std::map<TypeOfAction, QualityItem> qualityItemCharacter, qualityItemBot;
  int pointCharacter = 0, pointBot = 0;
  std::vector<DataPick> dataPickBot;                           // built once per challenge

  // Empties the picks of both sides and both sides' qualities.
  void ResetDataPick();
  void SetDataBonus(OptionsByKind _dataBonus);
  void UpdateDataPick(TypeOfAction _kind, const DataPick& _pick);
  const std::vector<std::pair<TypeOfAction, DataPick>>& GetDataPickItem() const { return dataPickItem; }
  // The opponent's picks, built on the first call of a challenge.
  const std::vector<DataPick>& GetDataPickBot();
  QualityItem GetQualityItemCharacter(TypeOfAction _kind) const;
  QualityItem GetQualityItemBot(TypeOfAction _kind) const;
  int CaculatePointCharacter();
  int CaculatePointBot();
  int POINT_CHARACTER() const { return pointCharacter; }
  int POINT_BOT() const { return pointBot; }
  bool GetResustUserWin() const { return pointCharacter >= pointBot; }

  // The quality of option `_id` of `_kind`: the first band (bad, not good, ok, love) that
  // names it; bad when none does.
  QualityItem QualityOf(TypeOfAction _kind, int _id) const;
  // One grade lower, never below bad.
  static QualityItem Lower(QualityItem _quality);

 private:
  const DataQualityItem* Band(TypeOfAction _kind, QualityItem _quality) const;
  // Appends the option of `_kind` that the band of `_quality` names (logged when there is none).
  void AppendBotPick(TypeOfAction _kind, QualityItem _quality);
  int Draw(const std::map<TypeOfAction, QualityItem>& _qualities);
};

}  // namespace rp

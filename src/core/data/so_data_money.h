#pragma once
// SO_DataMoney: the coin amounts of the game, loaded once (StaticField::DataMoney).
#include <memory>
#include <string>

#include "core/data/data_reader.h"
#include "core/data/so_base.h"

namespace rp {

class SO_DataMoney : public SO_Base {
 public:
  static constexpr const char* kResourceKind = "money table";
  int moneyStartPlay = 0;  // the coins a new player starts with
  int moneyDoneStep = 0;   // base coins for a finished step
  int moneyDonePlay = 0;   // base coins for a finished makeover
  int moneyWatchAds = 0;   // the coin offer of the not-enough-coins popup
  int moneyWinPK = 0;      // a won bonus challenge
  int moneyLosePK = 0;     // a lost bonus challenge

  static std::shared_ptr<SO_DataMoney> LoadResource(Resources& res, const std::string& path, std::string& error) {
    return LoadDataAsset<SO_DataMoney>(res, path, error);
  }
  static void Read(const DataNode& node, SO_DataMoney& out) {
    node["moneyStartPlay"].Read(out.moneyStartPlay);
    node["moneyDoneStep"].Read(out.moneyDoneStep);
    node["moneyDonePlay"].Read(out.moneyDonePlay);
    node["moneyWatchAds"].Read(out.moneyWatchAds);
    node["moneyWinPK"].Read(out.moneyWinPK);
    node["moneyLosePK"].Read(out.moneyLosePK);
  }
};

}  // namespace rp

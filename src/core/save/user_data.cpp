#include "core/save/user_data.h"

#include "core/data/so_data_money.h"
#include "core/static_field.h"
#include "engine/engine.h"
#include "engine/prefs.h"

namespace rp {

int UserData::MONEY() {
  Engine* engine = Engine::Current();
  return engine ? MONEY(*engine) : 0;
}

int UserData::MONEY(Engine& engine) {
  Prefs& prefs = engine.prefs();
  // The money table is only needed for a player who has no balance yet.
  if (prefs.HasKey(kKeyMoney)) return prefs.GetInt(kKeyMoney);
  std::shared_ptr<SO_DataMoney> money = StaticField::DataMoney(engine);
  return money ? money->moneyStartPlay : 0;
}

void UserData::SetMONEY(int value) {
  if (Engine* engine = Engine::Current()) SetMONEY(*engine, value);
}

void UserData::SetMONEY(Engine& engine, int value) {
  engine.prefs().SetInt(kKeyMoney, value);
  engine.prefs().Save();
}

}  // namespace rp

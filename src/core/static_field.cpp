#include "core/static_field.h"

#include "core/data/data_paths.h"
#include "core/data/so_data_money.h"
#include "engine/engine.h"

namespace rp {

namespace {
// The held money asset of one engine.
struct HeldDataMoney {
  std::shared_ptr<SO_DataMoney> asset;
};
}  // namespace

std::shared_ptr<SO_DataMoney> StaticField::DataMoney() {
  Engine* engine = Engine::Current();
  return engine ? DataMoney(*engine) : nullptr;
}

std::shared_ptr<SO_DataMoney> StaticField::DataMoney(Engine& engine) {
  HeldDataMoney& held = engine.Service<HeldDataMoney>();
  if (held.asset) return held.asset;
  // Straight to the loader, not through the cache: a failed path stays failed there,
  // and this value must keep trying until the asset appears.
  Resources& res = engine.resources();
  const std::string path = DataPaths::DataMoney();
  std::string error;
  held.asset = SO_DataMoney::LoadResource(res, path, error);
  if (!held.asset) res.ReportError(path, error);
  return held.asset;
}

}  // namespace rp

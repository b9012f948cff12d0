#include "common/fix_layer_setting.h"

#include "engine/engine.h"

namespace rp {

namespace {
// The engine-wide flag, kept as an engine service so two engines never share it.
struct FixLayerFlag {
  bool isActive = false;
};
}  // namespace

bool FixLayerSetting::IsActive() {
  Engine* e = Engine::Current();
  return e && IsActive(*e);
}

bool FixLayerSetting::IsActive(Engine& engine) { return engine.Service<FixLayerFlag>().isActive; }

void FixLayerSetting::OnEnable() { engine().Service<FixLayerFlag>().isActive = true; }

void FixLayerSetting::OnDisable() { engine().Service<FixLayerFlag>().isActive = false; }

}  // namespace rp

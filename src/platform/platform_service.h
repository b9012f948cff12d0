#pragma once
// PlatformService<I>: the engine's outside service I (the ad mediation, the consent form,
// analytics...). The first use makes the desktop backend, read from the run's settings;
// tests set a fake through the same slot before the game asks for it. Setting null goes
// back to the desktop backend at the next use.
//
// Each service declares, next to its interface, the specialisation that builds its
// desktop backend:
//   template <> std::shared_ptr<IMediation> PlatformService<IMediation>::MakeDesktop(Engine&);
#include <memory>

#include "engine/engine.h"

namespace rp {

template <class I>
class PlatformService {
 public:
  // The engine's service (the desktop backend until another is set).
  static I& Of(Engine& engine) {
    PlatformService& slot = engine.Service<PlatformService>();
    if (!slot.service_) slot.service_ = MakeDesktop(engine);
    return *slot.service_;
  }
  static void Set(Engine& engine, std::shared_ptr<I> service) { engine.Service<PlatformService>().service_ = std::move(service); }

 private:
  static std::shared_ptr<I> MakeDesktop(Engine& engine);

  std::shared_ptr<I> service_;
};

}  // namespace rp

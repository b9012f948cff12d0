#include "platform/store/store_link.h"

#include "engine/app_info.h"
#include "engine/engine.h"

namespace rp {

std::string StoreLink::Url(Engine& engine) {
  const std::string url = engine.settings().GetText(kSetting);
  return url.empty() ? "market://details?id=" + engine.config().appIdentifier : url;
}

bool StoreLink::Open(Engine& engine) { return AppInfo::OpenLink(engine, Url(engine)); }

}  // namespace rp

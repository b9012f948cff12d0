/*
 * Loads a channel by checking its file and then building a new default channel; a failed check
 * yields null.
 */
#include "common/so_event_chanel.h"

#include "common/channel_asset_file.h"

namespace rp {

std::shared_ptr<SO_EventChanel> SO_EventChanel::LoadResource(Resources& res, const std::string& path, std::string& error) {
  if (!CheckChannelAssetFile(res, path, error)) return nullptr;
  return std::make_shared<SO_EventChanel>();
}

}  // namespace rp

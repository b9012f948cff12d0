/*
 * Loads the int channel the same way: the file is only checked, and nothing from it reaches the
 * new object.
 */
#include "common/so_event_int_chanel.h"

#include "common/channel_asset_file.h"

namespace rp {

std::shared_ptr<SO_Event_Int_Chanel> SO_Event_Int_Chanel::LoadResource(Resources& res, const std::string& path, std::string& error) {
  if (!CheckChannelAssetFile(res, path, error)) return nullptr;
  return std::make_shared<SO_Event_Int_Chanel>();
}

}  // namespace rp

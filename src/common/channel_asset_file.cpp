/*
 * Accepts a file whose JSON is an object, even an empty one; an array or a number gives an error
 * naming the file.
 */
#include "common/channel_asset_file.h"

#include "engine/resources.h"

namespace rp {

bool CheckChannelAssetFile(Resources& res, const std::string& path, std::string& error) {
  std::optional<nlohmann::json> json = res.LoadJson(path, error);
  if (!json) return false;
  if (!json->is_object()) {
    error = res.DisplayName(path, {"", ".json"}) + ": expected an object";
    return false;
  }
  return true;
}

}  // namespace rp

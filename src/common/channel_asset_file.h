#pragma once
// The file check shared by the event-channel assets: their files carry no fields, but a
// file that is not a JSON object is a content error.
#include <string>

namespace rp {

class Resources;

// True when `path` holds a JSON object; otherwise fills `error` ("<file>: <what>").
bool CheckChannelAssetFile(Resources& res, const std::string& path, std::string& error);

}  // namespace rp

#pragma once
// KovrinPopupForceUpdateLanguage: the force-update popup's language table, a data asset
// ({"localizeInfos": [{"Language": "English", "Cancel": ..., "Update": ..., "Title": ...}]})
// loaded by resource path. Rows are looked up in order; the first whose Language matches
// exactly wins.
#include <memory>
#include <string>
#include <vector>

#include "sdk/force_update/localize_info.h"

namespace rp {
class Resources;
}

namespace kovrin {

class KovrinPopupForceUpdateLanguage {
 public:
  static constexpr const char* kResourceKind = "language table";

  std::vector<LocalizeInfo> localizeInfos;

  // The row of `language`, or null.
  const LocalizeInfo* Find(const std::string& language) const;

  static std::shared_ptr<KovrinPopupForceUpdateLanguage> LoadResource(rp::Resources& resources,
                                                                       const std::string& path, std::string& error);
};

}  // namespace kovrin

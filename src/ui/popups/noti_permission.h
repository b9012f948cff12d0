#pragma once
// NotiPermission: asks for the permission to post notifications when it is not granted yet
// (the platform's notification permission). Nothing in the game asks on its own; a control
// of a layout may call it.
#include "common/singleton_dont_destroy.h"

namespace rp {

class NotiPermission : public SingletonDontDestroy<NotiPermission> {
 public:
  static constexpr const char* kTypeName = "NotiPermission";

  void RequestPermissionNotification();
};

}  // namespace rp

#pragma once
// What the check of the analytics services' dependencies found: Available, or why they
// cannot be used in this launch.
namespace rp {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};

// "Available", "UnavailableOther"...
const char* ToString(DependencyStatus status);

}  // namespace rp

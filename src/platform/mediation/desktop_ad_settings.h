#pragma once
// DesktopAdSettings: how the desktop's house ads behave, from the settings file: the share
// of loads that fill ("adFillRate", 0 to 1), the seconds a load takes ("adLoadSeconds"),
// what one impression earns in US dollars ("adRevenue"; negative: the network tells none)
// and how long a video plays before its reward ("adVideoSeconds"). The defaults fill
// every load.
namespace rp {

class Settings;

struct DesktopAdSettings {
  static constexpr const char* kFillRate = "adFillRate";
  static constexpr const char* kLoadSeconds = "adLoadSeconds";
  static constexpr const char* kRevenue = "adRevenue";
  static constexpr const char* kVideoSeconds = "adVideoSeconds";

  double fillRate = 1;
  float loadSeconds = 1;
  double revenue = 0.0125;
  float videoSeconds = 5;

  // The settings' values; one out of range is logged and replaced by the default.
  static DesktopAdSettings From(const Settings& settings);
};

}  // namespace rp

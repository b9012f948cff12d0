/*
 * Reads the four house-ad numbers from the run's settings, each through one range check whose
 * fallback is the default the struct starts with.
 */
#include "platform/mediation/desktop_ad_settings.h"

#include <cmath>

#include "engine/log.h"
#include "engine/settings.h"

namespace rp {

namespace {

// The setting when it lies in [low, high], else `fallback` (logged when it was given).
double InRange(const Settings& settings, const char* key, double low, double high, double fallback) {
  const double value = settings.GetNumber(key, fallback);
  // The finite test and the two bounds turn away infinities and NaN as well as plain misses: a
  // fill rate of 1.5 is logged and becomes 1.
  if (std::isfinite(value) && value >= low && value <= high) return value;
  Log().error("settings: {} = {} is outside {} to {}; using {}", key, value, low, high, fallback);
  return fallback;
}

}  // namespace

DesktopAdSettings DesktopAdSettings::From(const Settings& settings) {
  DesktopAdSettings out;
  out.fillRate = InRange(settings, kFillRate, 0, 1, out.fillRate);
  out.loadSeconds = float(InRange(settings, kLoadSeconds, 0, 600, out.loadSeconds));
  out.revenue = InRange(settings, kRevenue, -1e6, 1e6, out.revenue);
  out.videoSeconds = float(InRange(settings, kVideoSeconds, 1, 600, out.videoSeconds));
  return out;
}

}  // namespace rp

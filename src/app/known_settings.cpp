#include "app/known_settings.h"

namespace rp {

const std::vector<SettingKey>& KnownSettings() {
  static const std::vector<SettingKey> keys = {
      // Base address of the publisher's event service (analytics logs); empty: nothing is sent.
      {"eventServiceUrl", SettingKey::Type::Text},
      // Base address of the publisher's configuration gateway; empty: no remote configuration.
      {"configGatewayUrl", SettingKey::Type::Text},
      // The game's store page, opened by the rating popup; empty: the store page of the app id.
      {"storeUrl", SettingKey::Type::Text},
  };
  return keys;
}

}  // namespace rp

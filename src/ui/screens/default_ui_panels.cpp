/*
 * Logs each panel request and changes nothing else; quit and settings requests go out at info
 * level, coin counter requests at debug level.
 */
#include "ui/screens/default_ui_panels.h"

#include "engine/log.h"

namespace rp {

void DefaultUiPanels::AcitveQuitPanel(bool _active) {
  Log().info("quit popup {} asked for, no screen manager attached", _active ? "open" : "close");
}

void DefaultUiPanels::ActiveSetttingPanel(bool _active) {
  Log().info("settings panel {} asked for, no screen manager attached", _active ? "open" : "close");
}

void DefaultUiPanels::ActiveCoinPanel(bool _active) {
  Log().debug("coin counter {} asked for, no screen manager attached", _active ? "shown" : "hidden");
}

}  // namespace rp

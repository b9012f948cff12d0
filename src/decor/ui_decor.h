#pragma once
// UIDecor: marks the salon's controls (the item tray, the back button): a touch that starts
// over one of them, or over anything inside one, never drags the room.
#include "engine/component.h"

namespace rp {

class UIDecor : public Component {};

}  // namespace rp

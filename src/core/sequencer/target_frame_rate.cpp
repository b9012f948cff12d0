/*
 * Copies the component's frame-rate field into the engine's time settings once, on creation.
 */
#include "core/sequencer/target_frame_rate.h"

#include "engine/engine.h"

namespace rp {

void TargetFrameRate::Awake() { engine().time().targetFrameRate = framerateTarget; }

}  // namespace rp

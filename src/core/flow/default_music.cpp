/*
 * Answers the music request with one debug line, nothing else.
 */
#include "core/flow/default_music.h"

#include "engine/log.h"

namespace rp {

void DefaultMusic::PlayMusicMain() { Log().debug("music: makeover music asked for, no audio manager attached"); }

}  // namespace rp

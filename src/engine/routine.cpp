/*
 * Gives Routines two frame hooks that resume nothing when called.
 */
#include "engine/routine.h"

namespace rp {
void Routines::ResumeFrame() { (void)engine_; }
void Routines::ResumeEndOfFrame() {}
}  // namespace rp

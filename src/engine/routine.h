#pragma once
// Routines: C++20 coroutines resumed by the frame loop (next frame, end of frame, after
// seconds of game or real time, on a condition), cancellable, dying with their owner.
// The engine owns one scheduler: engine.routines().Start(*this, SomeRoutine()).
#include "engine/routine/routine.h"
#include "engine/routine/routine_handle.h"
#include "engine/routine/routines.h"
#include "engine/routine/waits.h"

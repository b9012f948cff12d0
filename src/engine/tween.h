#pragma once
// Tweens: moves, rotations, scales and value tweens (colours, fades, anchored moves are
// built on Value) with eases, delays, loops, unscaled time, completion callbacks,
// sequences and kill-by-target. The engine owns one TweenManager: engine.tweens().
#include "engine/tween/ease.h"
#include "engine/tween/sequence_handle.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_manager.h"

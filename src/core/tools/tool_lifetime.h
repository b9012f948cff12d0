#pragma once
// Small helpers every tool part shares: which object a movement part drives, and whether a
// late callback (a delay, a tween's completion) may still touch its tool. Delays cannot be
// cancelled and a destroyed object only goes at the end of the frame, so a callback checks
// that its owner lives and was not asked to go before it does anything.
#include <functional>

#include "engine/ref.h"

namespace rp {

class Component;
class GameObject;

// The object of the nearest Tool at or above `part` (the tool a movement part belongs to),
// or the part's own object when no Tool is above it.
GameObject& ToolRootOf(Component& part);

// True while `owner` exists and neither it nor its object has been asked to be destroyed.
bool IsOnScreen(const Ref<Component>& owner);

// `fn` wrapped so that it runs only while `owner` is on screen; an empty `fn` stays a
// callable that does nothing.
std::function<void()> GuardedBy(Component& owner, std::function<void()> fn);

}  // namespace rp

#pragma once
// The bonus stages show and hide their controls as one: visible, taking taps and blocking
// the pointer, or none of these.
namespace rp {

class CanvasGroup;

void ShowStage(CanvasGroup* _group, bool _shown);

}  // namespace rp

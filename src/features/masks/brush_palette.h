#pragma once
// BrushPalette: the colour side of a makeup brush. The brush's rig has two tinted parts,
// the bristles ("change_color") and the palette pan they dip into ("change_color_hop");
// SetColor tints both with the stroke's colour and keeps it for the colour dust. The rig's
// clip events play the palette moments: "take_blush_event" (the bristles pick up colour) a
// puff of colour dust and the sound take_blush; "knock_event" (the brush taps off the
// excess) the dust, a light tap now and another kKnockSecondTap later, and the sound knock.
// The dust is a fresh copy of the `dust` template at posDust, a child of the brush, with
// the colour as its particles' start colour; the template removes itself when played out.
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace rp {

class GameObject;
class SkeletonAnimation;
class Template;

class BrushPalette : public Component {
 public:
  static constexpr const char* kSlotBristles = "change_color";
  static constexpr const char* kSlotPan = "change_color_hop";
  static constexpr const char* kTakeEvent = "take_blush_event";
  static constexpr const char* kKnockEvent = "knock_event";
  static constexpr float kKnockSecondTap = 1.0f / 6.0f;  // seconds between the knock's two taps

  Ref<SkeletonAnimation> skeleton;  // the brush's rig
  std::shared_ptr<Template> dust;   // the colour-dust effect
  Ref<GameObject> posDust;          // where the dust appears
  Color colorDust = Color::White(); // the stroke colour

  // Listens to the rig's events.
  void Awake() override;

  // Tints the bristles and (with `_pan`) the pan with `_color` and keeps it for the dust.
  // Some brushes dip into a powder of its own colour and tint the bristles alone.
  void SetColor(Color _color, bool _pan = true);
  // A puff of colour dust at posDust.
  void PlayDust();

 private:
  void OnEvent(const std::string& _name);
};

}  // namespace rp

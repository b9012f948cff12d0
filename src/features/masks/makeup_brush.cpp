/*
 * Shared base for makeup brushes: it loads their fields, runs the working sound, flies them out
 * and routes the stroke colour. The colour is kept in the palette, so without one SetStrokeColor
 * does nothing and strokeColor gives white.
 */
#include "features/masks/makeup_brush.h"

#include "core/data/so_color.h"
#include "core/flow/feedback_hook.h"
#include "core/tools/i_move_tool_end.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/engine.h"
#include "engine/field_reader.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "features/masks/brush_palette.h"
#include "features/masks/register_scratch_components.h"

namespace rp {

void MakeupBrush::LoadFields(MakeupBrush& brush, FieldReader& r) {
  LoadPaintToolFields(brush, r);
  r.ComponentRef("skeleton", brush.skeleton);
  r.ComponentRef("palette", brush.palette);
}

Color MakeupBrush::strokeColor() const {
  const BrushPalette* p = palette.get();
  return p ? p->colorDust : Color::White();
}

void MakeupBrush::OnWorking(bool _working) {
  isPlayingAudio = _working;
  IFeedback& feedback = FeedbackHook::Of(engine());
  if (_working) feedback.PlayLoopSound(LoopSound());
  else feedback.StopLoopSound(LoopSound());
}

void MakeupBrush::FlyOut(std::function<void()> gone) {
  if (IMoveToolEnd* move = moveToolEnd()) {
    move->MoveWhenEndTool(std::move(gone));
    return;
  }
  // With no mover, the callback runs at once and before the tool is destroyed.
  if (gone) gone();
  DestroyTool();
}

void MakeupBrush::SetStrokeColor(Color color, bool pan) {
  if (BrushPalette* p = palette.get()) p->SetColor(color, pan);
}

Color MakeupBrush::ColorFrom(const SO_Color* list, int index) const {
  // The sign is checked before the cast, as -1 would turn into a huge size_t. A list of three
  // accepts 0 to 2; index 3 is logged and gives white.
  if (list && index >= 0 && size_t(index) < list->ListColor.size()) return list->ListColor[size_t(index)];
  Log().error("{} on \"{}\": no colour {} in its colour list (it holds {}); the stroke is white", ToString(_typeAction),
              gameObject().name(), index, list ? list->ListColor.size() : 0);
  return Color::White();
}

}  // namespace rp

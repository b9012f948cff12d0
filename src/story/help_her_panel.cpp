/*
 * Plays the plea step by step: ShowHelpHer resets the line and button and starts a timer, the
 * timer shows and places the line, the finished line brings up the button, and a tap hides them
 * and starts the makeover. The delayed steps hold a Ref and check it, since the panel may be gone
 * by then.
 */
#include "story/help_her_panel.h"

#include "common/delay_utils.h"
#include "core/flow/game_flow_hooks.h"
#include "core/sequencer/step_make_up_handle.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "story/text_help_her.h"

namespace rp {

void HelpHerPanel::Awake() {
  if (Button* help = btnHelpHer.get()) help->onClick.AddListener(*this, [this] { OnHelp(); });
  else Log().error("help-her panel \"{}\": no help button (btnHelpHer); the makeover cannot be started", gameObject().name());
  if (TextHelpHer* line = textHelpHer.get()) {
    Ref<HelpHerPanel> self(this);
    line->clickDone = [self] {
      if (self) self->ShowButton(true);
    };
  }
}

// Resets both children however the panel is switched off, so the next show does not open with an
// old line or button.
void HelpHerPanel::OnDisable() {
  if (TextHelpHer* line = textHelpHer.get()) line->gameObject().SetActive(false);
  ShowButton(false);
}

void HelpHerPanel::ShowButton(bool _shown) {
  if (Button* help = btnHelpHer.get()) help->gameObject().SetActive(_shown);
}

void HelpHerPanel::ShowHelpHer(Vec3 _position) {
  gameObject().SetActive(true);
  TextHelpHer* line = textHelpHer.get();
  // Without a line clickDone would never come, and the player would have no button to go on with.
  if (!line) {
    Log().error("help-her panel \"{}\": no speech line (textHelpHer); the help button comes up at once", gameObject().name());
    ShowButton(true);
    return;
  }
  line->gameObject().SetActive(false);
  ShowButton(false);
  line->SetDataText(GameFlowHooks::Of(engine()).story().GetLevelStory());
  // Two calls within half a second take tickets 1 and 2. The first timer then finds showsAsked_ at
  // 2 and stops, so only the later call places the line.
  const int ticket = ++showsAsked_;
  Ref<HelpHerPanel> self(this);
  DelayUtils::DelaySeconds(kDelayShowText, [self, ticket, _position] {
    if (!self || ticket != self->showsAsked_ || !self->gameObject().activeInHierarchy()) return;
    TextHelpHer* text = self->textHelpHer.get();
    if (!text) return;
    // Switched on first: a line waking for the first time takes its authored place.
    text->gameObject().SetActive(true);
    self->PlaceLine(_position);
  });
}

void HelpHerPanel::PlaceLine(Vec3 _position) {
  TextHelpHer* line = textHelpHer.get();
  Camera* camera = Camera::main(engine());
  Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  // The line is already on at this point; if the camera or canvas is missing, it simply stays
  // where it was.
  if (!line || !camera || !canvas) return;
  // Interface positions are screen pixels: the talk point's height, the screen's middle.
  const float height = camera->WorldToScreenPoint(_position).y;
  const float middle = canvas->screenSize().x / 2;
  const Vec3 at = line->transform().position();
  line->transform().SetPosition({middle, height, at.z});
}

void HelpHerPanel::OnHelp() {
  if (TextHelpHer* line = textHelpHer.get()) line->gameObject().SetActive(false);
  ShowButton(false);
  gameObject().SetActive(false);
  if (StepMakeUpHandle* sequencer = StepMakeUpHandle::Instance()) sequencer->StartGame();
}

}  // namespace rp

/*
 * Starts the story in Start and takes over from the base for the last two lines.
 */
#include "story/story2.h"

#include "engine/game_object.h"
#include "story/text_controller.h"

namespace rp {

void Story2::Start() { StartStory(); }

void Story2::OnTextDone(size_t i) {
  const size_t count = ListText.size();
  // With four lines, 0 and 1 go to the base, 2 swaps the pictures and starts 3, and 3 ends the
  // story.
  if (count < 2 || i + 2 < count) {
    StoryBase::OnTextDone(i);
    return;
  }
  if (i + 2 == count) {
    if (ListText[i]) ListText[i]->gameObject().SetActive(false);
    if (GameObject* awake = character.get()) awake->SetActive(false);
    if (GameObject* after = bonngu.get()) after->SetActive(true);
    ActivateText(i + 1);
    return;
  }
  DoneStory();
}

}  // namespace rp

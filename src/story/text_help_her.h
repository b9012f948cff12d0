#pragma once
// TextHelpHer: the character's plea for help ("SOS_" + level), typed like a story line.
// Holding the pointer down while it types completes it at once; completing it also runs
// its continuation (the help button comes up), so it needs no tap to go on.
#include "story/text_controller.h"

namespace rp {

class TextHelpHer : public TextController {
 public:
  // The plea of a level: typing stops, the text is emptied and waits to be typed again.
  void SetDataText(int _level);
  void DoneTypeText() override;

 protected:
  void HandlePointer() override;
};

}  // namespace rp

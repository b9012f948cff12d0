// A story line typed out letter by letter, and the taps that finish it and go on.
#include "story/text_controller.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/ui/text.h"
#include "platform/localization/localization.h"
#include "story/text_help_her.h"
#include "story_world.h"

namespace rp::test {
namespace {

class TypedLine : public StoryWorld {
 protected:
  // A line under the canvas, switched off until Show.
  template <class T = TextController>
  T* MakeLine(const std::string& key) {
    GameObject* box = engine.scene().CreateObject("Line", &canvas->transform());
    box->SetActive(false);
    text = engine.scene().CreateObject("Text", &box->transform())->AddComponent<Text>();
    hint = engine.scene().CreateObject("Finger", &box->transform());
    T* line = box->AddComponent<T>();
    line->textRef = text;
    line->finger = hint;
    line->_localizationKey = key;
    line->clickDone = [this] { ++continued; };
    return line;
  }
  void Show(TextController* line) { line->gameObject().SetActive(true); }

  Text* text = nullptr;
  GameObject* hint = nullptr;
  int continued = 0;
};

TEST_F(TypedLine, TypesTheLocalizedLineOneCharacterAtATime) {
  TextController* line = MakeLine("STORY_1_1");
  const std::string whole = *Localization::Of(engine).GetTranslation("STORY_1_1");
  Show(line);
  EXPECT_EQ(line->fullText, whole);
  EXPECT_EQ(text->text, "");
  Frames(1);
  EXPECT_TRUE(line->typing());
  EXPECT_GT(text->text.size(), 0u);
  EXPECT_LT(text->text.size(), whole.size());
  EXPECT_EQ(whole.rfind(text->text, 0), 0u);  // what is shown is the start of the line
  EXPECT_FALSE(hint->activeSelf());
  Wait(whole.size() * TextController::kLetterDelay + 0.05f);
  EXPECT_FALSE(line->typing());
  EXPECT_TRUE(line->canSkip);
  EXPECT_EQ(text->text, whole);
  EXPECT_TRUE(hint->activeSelf());
  EXPECT_EQ(continued, 0);  // a finished line waits for its tap
}

TEST_F(TypedLine, ALineWithoutTextInTheTableShowsItsKey) {
  TextController* line = MakeLine("NO_SUCH_LINE");
  Show(line);
  EXPECT_EQ(line->fullText, "NO_SUCH_LINE");
}

TEST_F(TypedLine, TapsShowTheWholeLineThenGoOnOnceWithOneVibration) {
  TextController* line = MakeLine("STORY_1_2");
  Show(line);
  Frames(1);
  ASSERT_TRUE(line->typing());
  TapScreen();  // during typing: the whole line, nothing more
  EXPECT_EQ(text->text, line->fullText);
  EXPECT_TRUE(line->canSkip);
  EXPECT_EQ(continued, 0);
  EXPECT_EQ(recorder->vibrations, 0);
  TapScreen();  // on a complete line: the continuation, once, with a light vibration
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(recorder->vibrations, 1);
  EXPECT_TRUE(line->continued());
  TapScreen();  // and then nothing
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(recorder->vibrations, 1);
}

TEST_F(TypedLine, TheTapThatBringsALineUpIsNotItsOwn) {
  // Something earlier in the frame switches the line on when the finger lands (as the line
  // before it does when a tap goes on), so the line's own update sees the same press.
  struct ShowOnPress : Component {
    TextController* line = nullptr;
    void Update() override {
      if (line && engine().input().GetMouseButtonDown()) line->gameObject().SetActive(true);
    }
  };
  auto* trigger = engine.scene().CreateObject("Trigger")->AddComponent<ShowOnPress>();
  TextController* line = MakeLine("STORY_1_3");
  Show(line);  // shown once before, so it updates in the very frame it comes back
  Frames(1);
  line->gameObject().SetActive(false);
  trigger->line = line;
  TapScreen();
  EXPECT_TRUE(line->gameObject().activeSelf());
  EXPECT_TRUE(line->typing());
}

TEST_F(TypedLine, NeverShowsHalfACharacter) {
  TextController* line = MakeLine("");
  line->fullText = "Zoé ve Zoë · 日本";
  Show(line);
  for (int i = 0; i < 30 && line->typing(); ++i) {
    Frames(1);
    const std::string& shown = text->text;
    ASSERT_TRUE(shown.empty() || (static_cast<unsigned char>(line->fullText[shown.size()]) & 0xC0) != 0x80 ||
                shown.size() == line->fullText.size())
        << shown;
  }
  EXPECT_EQ(text->text, line->fullText);
}

TEST_F(TypedLine, HoldingDownCompletesThePleaWhichGoesOnByItself) {
  TextHelpHer* plea = MakeLine<TextHelpHer>("");
  plea->SetDataText(2);
  EXPECT_EQ(plea->fullText, *Localization::Of(engine).GetTranslation("SOS_2"));
  Show(plea);
  Frames(1);
  ASSERT_TRUE(plea->typing());
  engine.input().Inject({PointerEvent::Type::Down, {270, 200}});
  Frames(1);
  EXPECT_EQ(text->text, plea->fullText);
  EXPECT_EQ(continued, 1);
  engine.input().Inject({PointerEvent::Type::Up, {270, 200}});
  TapScreen();  // the plea takes no taps to go on
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(recorder->vibrations, 0);
  plea->SetDataText(9);  // a level without a plea in the table shows the key
  EXPECT_EQ(plea->fullText, "SOS_9");
}

}  // namespace
}  // namespace rp::test

// The option panel and its list on the makeover screen, driven through the event bus and
// real taps: colour, final, direct-pick and accessory lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/save_progress_make_up.h"
#include "core/sequencer/step_make_up_handle.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "support/log_capture.h"
#include "ui/options/option.h"
#include "ui/options/scroll_view_option.h"
#include "ui_scene.h"

namespace rp::test {
namespace {

using K = TypeOfAction;

// Follows a pick from the published kind of list, through a tap on a tile, to what is marked,
// saved and sent. Two channels carry picks and are logged apart: chosen for first picks, worn for
// final and accessory picks. Publishing a kind raises the panel and fills the tiles; confirming
// lowers it and empties them, so tests wait for each slide before they tap or measure again.
std::string PickText(const DataPick& p) { return std::string(ToString(p.GetTypeOption())) + " " + std::to_string(p.GetId()); }

// Opens the real screen and listens on the bus. The offer counters ignore the published bool, so
// they count publications, not buttons that are showing.
class OptionScreen : public UiScene {
 protected:
  OptionScreen() {
    screen = Open("MakeUpPanel");
    list = screen->GetComponentInChildren<ScrollViewOption>(true);
    RxChannels& rx = RxManager::Channels(engine);
    rx.ChooseOption.Subscribe([this](const DataPick& p) { chosen.push_back(PickText(p)); });
    rx.ChooseOptionFinal.Subscribe([this](const DataPick& p) { worn.push_back(PickText(p)); });
    rx.ShowButtonChoose.Subscribe([this](bool) { ++chooseOffers; });
    rx.ShowButtonChooseFinal.Subscribe([this](bool) { ++doneOffers; });
    rx.ViewCameraByTypeZoom.Subscribe([this](TypeZoom z) { zooms.push_back(z); });
  }
  void OpenList(K kind) { RxManager::Channels(engine).ActiveOption.Publish(kind); }
  // Read afresh on each use, since the tiles change from list to list and are gone once a list has
  // closed.
  std::vector<Option*> Tiles() { return list->Items(); }
  // Marked tiles by index.
  std::vector<int> Marked() {
    std::vector<int> out;
    auto tiles = Tiles();
    for (size_t i = 0; i < tiles.size(); ++i)
      if (tiles[i]->marked()) out.push_back(int(i));
    return out;
  }
  // The tile's lift inside the list: 0 at rest, kRiseHeight when marked.
  float TileY(int i) { return Tiles()[size_t(i)]->container->anchoredPosition().y; }
  // The panel and the list frame inside it slide separately, each between 0 and -420. Tiles can be
  // seen only when both are up.
  float PanelY() { return RectTransform::Of(Child(*screen, "OptionPanel")).anchoredPosition().y; }
  float FrameY() { return RectTransform::Of(Child(*screen, "OptionPanel/ScrollView")).anchoredPosition().y; }
  Button& ChooseButton() { return *Child(*screen, "ButtonChoose").GetComponent<Button>(); }
  Button& DoneButton() { return *Child(*screen, "ButtonChooseFinal").GetComponent<Button>(); }
  int Saved(K kind) { return SaveProgressMakeUp::Instance()->GetIdSaveProgress(1, kind); }
  // A first colour pick of tile `index`, confirmed, with the panel down again.
  void PickColour(K kind, int index) {
    // The waits matter: the panel has to be up before the tile is tapped, and the choose button
    // has to have slid in before it is.
    OpenList(kind);
    Wait(0.8f);
    Tap(*Tiles()[size_t(index)]);
    Wait(0.6f);
    Tap(ChooseButton());
    Wait(0.8f);
  }

  GameObject* screen = nullptr;
  ScrollViewOption* list = nullptr;
  std::vector<std::string> chosen, worn;
  std::vector<TypeZoom> zooms;
  int chooseOffers = 0, doneOffers = 0;
};

TEST_F(OptionScreen, ColourListMarksTheLastTappedPickAndSendsItOnChoose) {
  EXPECT_FLOAT_EQ(PanelY(), -420);
  OpenList(K::Lip);
  Wait(0.8f);
  EXPECT_FLOAT_EQ(PanelY(), 0);
  ASSERT_EQ(Tiles().size(), 4u);
  EXPECT_FALSE(OnScreen(ChooseButton().gameObject()));

  Tap(*Tiles()[1]);
  EXPECT_EQ(Marked(), (std::vector<int>{1}));
  EXPECT_EQ(chooseOffers, 1);
  EXPECT_EQ(Saved(K::Lip), 1);
  Wait(0.6f);
  EXPECT_FLOAT_EQ(TileY(1), Option::kRiseHeight);
  EXPECT_TRUE(OnScreen(ChooseButton().gameObject()));
  EXPECT_TRUE(ChooseButton().interactable);

  // Only one tile is marked at a time: the new one rises while the old one sinks back to 0.
  Tap(*Tiles()[2]);
  Wait(0.6f);
  EXPECT_EQ(Marked(), (std::vector<int>{2}));
  EXPECT_FLOAT_EQ(TileY(1), 0);
  EXPECT_FLOAT_EQ(TileY(2), Option::kRiseHeight);
  EXPECT_EQ(Saved(K::Lip), 2);
  EXPECT_TRUE(ChooseButton().interactable);  // offered once, it stays
  // Two taps have marked and saved picks, yet nothing is sent before the choose button is tapped.
  EXPECT_TRUE(chosen.empty());

  Tap(ChooseButton());
  EXPECT_EQ(chosen, (std::vector<std::string>{"Lip 2"}));
  // Button and list are locked at once, while the tiles stay until the panel is down; a second tap
  // on the way out can send nothing.
  EXPECT_FALSE(ChooseButton().interactable);
  EXPECT_FALSE(list->canvasGroup->interactable);
  EXPECT_TRUE(Marked().empty());
  Wait(0.8f);
  EXPECT_FLOAT_EQ(PanelY(), -420);
  EXPECT_TRUE(Tiles().empty());
  EXPECT_FALSE(OnScreen(ChooseButton().gameObject()));
  EXPECT_TRUE(worn.empty());
}

TEST_F(OptionScreen, FinalPickOpensOnTheFirstPickShowsTapsAtOnceAndDoneAdvancesLater) {
  auto script = std::make_shared<StepsMakeUp>();
  // Two actions, so finishing the first leaves the sequencer inside the step, with a count of 1.
  script->ListStepsMakeUp = {Step{{K::Lip, K::Hair}}};
  StepMakeUpHandle* sequencer = StepMakeUpHandle::Instance();
  sequencer->SetStepMakeUp(script, 0);
  // The final list opens with the saved first pick marked, so a pick has to be saved first; its
  // zooms are then dropped from the log.
  PickColour(K::Lip, 2);
  zooms.clear();

  RxManager::Channels(engine).ActiveOptionFinal.Publish(K::Lip);
  EXPECT_EQ(zooms, (std::vector<TypeZoom>{TypeZoom::Center}));
  EXPECT_EQ(doneOffers, 1);  // done is offered before any tap
  EXPECT_EQ(Marked(), (std::vector<int>{2}));
  Wait(0.8f);
  EXPECT_FLOAT_EQ(PanelY(), 0);
  EXPECT_TRUE(DoneButton().interactable);

  Tap(*Tiles()[0]);
  // A tap in the final list is sent straight away, without waiting for the done button.
  EXPECT_EQ(worn, (std::vector<std::string>{"Lip 0"}));
  EXPECT_EQ(Marked(), (std::vector<int>{0}));
  EXPECT_EQ(Saved(K::Lip), 2);  // a final pick is never saved

  int clicks = 0;
  RxManager::Channels(engine).ClickButtonChooseFinal.Subscribe([&](bool) { ++clicks; });
  Tap(DoneButton());
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(DoneButton().interactable);
  // The tap on done does not advance the sequencer itself. The count is still 0 after 1.0 s, when
  // the panel is down, and 1 after 1.1 s.
  EXPECT_EQ(sequencer->countAction(), 0);
  Wait(1.0f);
  EXPECT_FLOAT_EQ(PanelY(), -420);  // already down when the next action begins
  EXPECT_EQ(sequencer->countAction(), 0);
  Wait(0.1f);
  EXPECT_EQ(sequencer->countAction(), 1);
}

TEST_F(OptionScreen, DirectPickSendsTheFirstTapWithoutMarkOrButton) {
  OpenList(K::EyeLash);
  Wait(0.8f);
  ASSERT_EQ(Tiles().size(), 3u);
  // This list sizes its icons; a list without a size gets the tile's own back.
  EXPECT_EQ(Tiles()[0]->imageShow->rectTransform().sizeDelta(), (Vec2{120, 120}));
  Tap(*Tiles()[1]);
  EXPECT_EQ(chosen, (std::vector<std::string>{"EyeLash 1"}));
  EXPECT_TRUE(Marked().empty());
  EXPECT_EQ(Saved(K::EyeLash), 1);
  Wait(0.8f);
  EXPECT_FLOAT_EQ(PanelY(), -420);
  // Neither button was ever offered: the tap on the tile is the whole choice.
  EXPECT_EQ(chooseOffers + doneOffers, 0);
  EXPECT_FALSE(ChooseButton().interactable);
  EXPECT_FALSE(DoneButton().interactable);

  OpenList(K::Lip);
  Wait(0.8f);
  EXPECT_EQ(Tiles()[0]->imageShow->rectTransform().sizeDelta(), (Vec2{150, 150}));
}

TEST_F(OptionScreen, AccessoryListsInARowSlideOnlyTheListFrame) {
  OpenList(K::Hair);
  Wait(0.8f);
  EXPECT_FLOAT_EQ(PanelY(), 0);
  Tap(*Tiles()[2]);
  // An accessory tap is sent on the final channel at once and is also saved, unlike a tap in a
  // final list.
  EXPECT_EQ(worn, (std::vector<std::string>{"Hair 2"}));
  EXPECT_EQ(Marked(), (std::vector<int>{2}));
  EXPECT_EQ(doneOffers, 1);
  EXPECT_EQ(Saved(K::Hair), 2);
  Wait(0.6f);

  Tap(DoneButton());
  // The lowest position is taken frame by frame, because a dip that recovers before the end would
  // escape a single check. A result of 0 means the panel never moved down.
  float lowestPanel = PanelY();
  for (int i = 0; i < 50; ++i) {
    engine.Tick(kDt);
    lowestPanel = std::min(lowestPanel, PanelY());
  }
  // The frame alone has gone down, taking the tiles with it, while the panel stays up for the next
  // accessory list.
  EXPECT_FLOAT_EQ(FrameY(), -420);
  EXPECT_TRUE(Tiles().empty());
  OpenList(K::Shirt);
  for (int i = 0; i < 50; ++i) {
    engine.Tick(kDt);
    lowestPanel = std::min(lowestPanel, PanelY());
  }
  EXPECT_FLOAT_EQ(lowestPanel, 0);
  EXPECT_FLOAT_EQ(FrameY(), 0);
  EXPECT_EQ(Tiles().size(), 5u);
  EXPECT_TRUE(chosen.empty());
}

TEST_F(OptionScreen, AColourListAfterAnAccessoryListBringsTheFrameBackUp) {
  OpenList(K::Hair);
  Wait(0.8f);
  Tap(*Tiles()[0]);
  Wait(0.6f);
  Tap(DoneButton());
  Wait(0.8f);
  // The starting point this test depends on: the accessory list has left the frame down.
  ASSERT_FLOAT_EQ(FrameY(), -420);
  OpenList(K::Lip);
  Wait(0.8f);
  // Raising the panel alone would show an empty board, so the frame must come up with it.
  EXPECT_FLOAT_EQ(PanelY(), 0);
  EXPECT_FLOAT_EQ(FrameY(), 0);
  EXPECT_TRUE(OnScreen(Tiles()[0]->gameObject()));
}

TEST_F(OptionScreen, AKindWithoutAListIsReportedAgainstTheLevelFile) {
  // Created before the list is opened, so that the report is caught.
  LogCapture log;
  OpenList(K::BrushEyeShadow);
  Wait(0.8f);
  // Exactly one report, although the screen goes on running for 0.8 s.
  EXPECT_EQ(log.Count("SO_DATA/1/DataOptionChar.json: /data: no option list for BrushEyeShadow; the action shows no picks"), 1);
  EXPECT_TRUE(Tiles().empty());
}

}  // namespace
}  // namespace rp::test

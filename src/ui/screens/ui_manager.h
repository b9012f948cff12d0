#pragma once
// UIManager: the screens of the game, all under one UI root. It finds each panel among its
// children (inactive ones included) by the panel's name the first time it is asked for, and
// switches panels on and off; it runs the two transitions of the transition panel. It is
// also the screen flow the sequencer uses at the end of a makeover and the panel switches
// the makeover screen uses (installed when created, handed back when destroyed).
//
// Panels owned by parts above the screens (the story, the salon, the album, the bonus
// challenge) are reached as scene objects; their owners take their own components from
// them.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "common/singleton_dont_destroy.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace rp {

class Canvas;
class CoinPanel;
class DoneStepPanel;
class EndMakeUpPanel;
class GameObject;
class IScreenFlow;
class IUiPanels;
class RectTransform;
class TransitionPanel;

class UIManager : public SingletonDontDestroy<UIManager> {
 public:
  static constexpr const char* kTypeName = "UIManager";

  void Awake() override;

  // Panel switches: each sets the named panel's object active or inactive (nothing, with
  // a warning, when the root has no such panel).
  void ActiveHomePanel(bool _active);
  void ActiveStorySelectPanel(bool _active);
  // The makeover screen: its panel and the step-done panel together.
  void ActiveMakeUp(bool _active);
  void ActiveStoryPanel(bool _active);
  void ActiveTakePhotoPanel(bool _active);
  void ActiveAlbumPanel(bool _active);
  void ActiveHelpHerPanel(bool _active);
  void ActiveDecorPanel(bool _active);
  void ActiveCoinPanel(bool _active);
  void ActiveBonusLevlPanel(bool _active);
  void ActiveSetttingPanel(bool _active);
  void AcitveQuitPanel(bool _active);

  // The help-her plea at a position (the story's panel).
  void ShowHepHer(Vec3 _position);
  // A short notification: through ScreenHooks::showNoti when set, else the notification
  // popup ("NotiPanel"), else the debug log.
  void ShowNoti(const std::string& _text);
  // The fade transition: `callback` runs once while the screen is black.
  void ActiveTransitionByFade(std::function<void()> callback);
  // The loading transition: `callback` runs once while the screen is covered.
  void ActiveTransitionByLoad(std::function<void()> callback);

  // The UI root's rectangle and canvas.
  RectTransform* RectTrans();
  Canvas* GetCanvas();
  DoneStepPanel* GetDoneStepPanel();
  EndMakeUpPanel* GetEndMakeUpPanel();
  CoinPanel* GetCoinPanel();
  GameObject* StoryPanel();
  GameObject* AlbumPanel();
  GameObject* DecorPanel();
  GameObject* BonusLevelPanel();

  // The panel object of that name among the root's children, found once and then held;
  // null when there is none.
  GameObject* Panel(const std::string& _name);

 protected:
  void OnDestroyManager() override;

 private:
  void SetPanel(const std::string& _name, bool _active);
  TransitionPanel* Transitions();

  std::unordered_map<std::string, Ref<GameObject>> panels_;
  std::shared_ptr<IScreenFlow> screenFlow_;  // what the sequencer holds
  std::shared_ptr<IUiPanels> uiPanels_;      // what the makeover screen holds
};

}  // namespace rp

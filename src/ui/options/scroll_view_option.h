#pragma once
// ScrollViewOption: the horizontal list of picks in the option panel. It fills `content`
// with pooled tiles, lays them out in a row (centred when they fit), and turns taps into
// picks according to the kind of list: colour kinds raise the tapped tile and offer the
// choose button, direct-pick kinds send the pick at once, accessory kinds wear it at once,
// and final picks show it on the face without saving it. idOptionPick, the first pick of
// the current action, lasts until the list object is switched off.
#include <memory>
#include <vector>

#include "core/data/so_option.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "ui/options/i_scroll_view_option.h"

namespace rp {

class CanvasGroup;
class Option;
class RectTransform;
class Template;

class ScrollViewOption : public Component, public IScrollViewOption {
 public:
  Ref<RectTransform> content;          // parent of the tiles
  std::shared_ptr<Template> option;    // the tile template
  Ref<CanvasGroup> canvasGroup;        // switches the whole list's interactivity
  Ref<Option> curOption;               // the raised tile, or none
  DataPick curData;                    // the pick of the raised tile
  int idOptionPick = -1;               // index of the first pick; -1 once switched off
  float spacing = 24;                  // canvas units between tiles
  float padding = 40;                  // canvas units before the first and after the last

  void LoadOption(const std::shared_ptr<SO_Option>& _data) override;
  void LoadOptionFinal(const std::shared_ptr<SO_Option>& _data) override;
  void HideOption() override;
  // The tiles on the list, in list order.
  std::vector<Option*> Items() const;

  void Awake() override;
  void OnDisable() override;

 private:
  // Takes a tile from the pool, puts it on the list and stamps pick `index`; null without
  // a usable template.
  Option* SpawnItem(SO_Option& list, int index);
  // Places the tiles in a row and sizes the content to them.
  void LayOut();
  // Lowers the current tile (if any) and raises `item` with `pick` as the current pick.
  void Raise(Option& item, const DataPick& pick);
  void LowerCurrent();
  void SetInteractable(bool on);
  // Keeps the first pick in the level's saved progress.
  void SavePick(TypeOfAction kind, int index);
};

}  // namespace rp

#pragma once
// Option: one tile of the option list. A tap runs the handler the list gave it; the list
// raises the tile it considers picked and lowers it again. Tiles are pooled, so SetData
// fully resets what a previous list left on the tile.
#include <functional>

#include "core/data/so_option.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "ui/options/i_option.h"
#include "ui/screens/button_base.h"

namespace rp {

class RectTransform;
class UiImage;

class Option : public ButtonBase, public IOption {
 public:
  // How far a picked tile rises (canvas units) and how long it takes.
  static constexpr float kRiseHeight = 60;
  static constexpr float kMoveDuration = 0.5f;

  Ref<RectTransform> container;  // the part that rises
  Ref<UiImage> imageShow;        // the pick's icon
  Ref<UiImage> pick;             // the mark on the current pick
  std::function<void()> onclick;
  Ref<RectTransform> rect;       // the tile's own rectangle; this object's when left empty
  DataPick dataOption;

  void SetData(const DataPick& _data, std::function<void()> _onclick, Vec2 _size) override;
  void MoveUp() override;
  void MoveDefault() override;
  void OnClick() override;
  // True while the mark shows (the tile is the list's current pick).
  bool marked() const;

  void Awake() override;
  void OnDisable() override;

 private:
  void MoveContainerTo(float y);

  Vec2 authoredIconSize_;  // the icon's size for lists that set none
};

}  // namespace rp

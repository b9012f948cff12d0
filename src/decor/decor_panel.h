#pragma once
// DecorPanel: the salon decoration screen. Its room lies behind the home screen whenever
// home shows; its controls (the back button and the tray of item buttons, one per salon
// object in the order of orderDecorItem) stay hidden until the home screen's salon button
// opens it. The first opening sweeps across the room first. Tapping an item buys the next
// level of its object when the balance can pay (otherwise the not-enough-coins popup
// opens): the coins go, the level is stored, the percentage rises, the room pans to the
// object and the object changes. The controls take no taps until the object has changed.
#include <memory>
#include <vector>

#include "core/data/data_item_decor.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class AnimUI;
class Button;
class CanvasGroup;
class ItemDecor;
class MoveBGDecor;
class NotEnoughPopup;
class SO_OrderDecorItem;

class DecorPanel : public Component {
 public:
  Ref<MoveBGDecor> BGDecor;                 // found among the children
  std::vector<Ref<AnimUI>> animsUI;         // found among the children
  std::vector<Ref<ItemDecor>> ListItemsDecor;
  Ref<CanvasGroup> group;                   // the controls
  Ref<Button> btnBack;
  std::shared_ptr<SO_OrderDecorItem> orderDecorItem;
  Ref<NotEnoughPopup> notEnoughPopup;
  bool firstTime = false;                   // true once the panel has been opened

  void Awake() override;

  // Opens the salon over the room (the home screen's salon button).
  void ActiveDecorPanel();
  // Closes it and brings the home screen back (the back button).
  void DisableDecorPanel();
  // Looks at what the balance can pay, item by item.
  void CheckCanBuyAllItems();

 private:
  // Binds the items to their objects and shows the levels bought (one frame after waking).
  void BindItems();
  // What item `_item` shows for the stored level of `_type`.
  void RefreshItem(ItemDecor& _item, TypeDecor _type);
  void Purchase(size_t _index);
  void ShowControls(bool _shown);
};

}  // namespace rp

#pragma once
// IOption: one pick in the option list, as the list drives it.
#include <functional>

#include "core/data/so_option.h"
#include "engine/math.h"

namespace rp {

class IOption {
 public:
  virtual ~IOption() = default;
  // Shows the pick's icon, keeps the pick and the tap handler, and gives the icon `_size`
  // when it is not zero; the item starts lowered and unmarked.
  virtual void SetData(const DataPick& _data, std::function<void()> _onclick, Vec2 _size) = 0;
  // Raises the item and shows its mark (the current pick).
  virtual void MoveUp() = 0;
  // Lowers the item and hides its mark.
  virtual void MoveDefault() = 0;
};

}  // namespace rp

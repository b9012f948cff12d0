/*
 * Looks up one picture in an option pick by side and index, treating a short list and an empty
 * slot alike.
 */
#include "features/eyes/pick_sprite.h"

#include <string>

#include "core/data/so_option.h"
#include "engine/log.h"
#include "engine/render/sprite.h"

namespace rp {

std::shared_ptr<Sprite> PickSprite(const DataPick& pick, bool isRight, int index) {
  const std::vector<std::shared_ptr<Sprite>>& list = (isRight ? pick._dataRight : pick._dataLeft).ListSprite;
  // With two pictures in the list, index 2 fails the range test and gives null, as a null entry at
  // index 1 would.
  std::shared_ptr<Sprite> sprite = index >= 0 && size_t(index) < list.size() ? list[size_t(index)] : nullptr;
  if (!sprite)
    Log().error("{} pick {}: no picture {} on the {} side (the option list gives {})", ToString(pick.GetTypeOption()),
                pick.GetId(), index, isRight ? "right" : "left", list.size());
  return sprite;
}

}  // namespace rp

#pragma once
// IScrollViewOption: the option list as the option panel drives it.
#include <memory>

namespace rp {

class SO_Option;

class IScrollViewOption {
 public:
  virtual ~IScrollViewOption() = default;
  // Fills the list for the first pick of an action; nothing for an empty list.
  virtual void LoadOption(const std::shared_ptr<SO_Option>& _data) = 0;
  // Fills the list for the final pick, the first pick raised; nothing for an empty list.
  virtual void LoadOptionFinal(const std::shared_ptr<SO_Option>& _data) = 0;
  // Returns every tile to its pool.
  virtual void HideOption() = 0;
};

}  // namespace rp

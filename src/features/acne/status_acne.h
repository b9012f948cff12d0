#pragma once
// StatusAcne: where a pimple stands in its treatment; it only ever moves forward.
namespace rp {

enum class StatusAcne {
  pus = 0,     // untouched, as the player first sees it
  pusOut = 1,  // poked open by the lancet end of the stick
  pusEnd = 2,  // squeezed out by the loop end
};

}  // namespace rp

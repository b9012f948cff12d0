/*
 * Writes a run's counters as one JSON line; ordered_json keeps the keys in the order they are
 * assigned here, and levelsWanted and stalled are left out.
 */
#include "autoplay/autoplay_result.h"

#include <nlohmann/json.hpp>

namespace rp {

std::string AutoplayResult::ToJsonLine() const {
  nlohmann::ordered_json line;
  line["levelsCompleted"] = levelsCompleted;
  line["coins"] = coins;
  line["albumPhotos"] = albumPhotos;
  line["frames"] = frames;
  line["errors"] = errors;
  line["kinds"] = kinds;
  return line.dump();
}

}  // namespace rp

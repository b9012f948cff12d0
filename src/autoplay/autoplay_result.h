#pragma once
// AutoplayResult: what a run of the built-in player reports, printed as one JSON line.
#include <set>
#include <string>

namespace rp {

struct AutoplayResult {
  int levelsWanted = 0;     // makeovers the run was asked to complete
  int levelsCompleted = 0;  // makeovers it completed
  int coins = 0;            // the coin balance at the end
  int albumPhotos = 0;      // photos in the album at the end
  long frames = 0;          // frames played
  int errors = 0;           // error lines logged during the run
  bool stalled = false;     // the watchdog stopped the run
  std::set<std::string> kinds;  // the action kinds completed in the run, by name

  // Played without errors and completed every makeover asked for.
  bool ok() const { return errors == 0 && !stalled && levelsCompleted >= levelsWanted; }
  // {"levelsCompleted":1,"coins":540,"albumPhotos":0,"frames":2400,"errors":0,"kinds":["Len"]}
  std::string ToJsonLine() const;
};

}  // namespace rp

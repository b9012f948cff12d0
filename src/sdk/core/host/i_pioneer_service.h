#pragma once
// IPioneerService: a service the SDK host calls when the game continues, before the
// game-continue handlers run (the main-thread service records its thread there).
namespace kovrin {

class IPioneerService {
 public:
  virtual ~IPioneerService() = default;
  virtual void OnPreContinue() = 0;
};

}  // namespace kovrin

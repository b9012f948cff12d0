#pragma once
// ITerminalService: a service the SDK host calls after the game-stop handlers have run
// (the data pool writes its file there).
namespace kovrin {

class ITerminalService {
 public:
  virtual ~ITerminalService() = default;
  virtual void OnPostStop() = 0;
};

}  // namespace kovrin

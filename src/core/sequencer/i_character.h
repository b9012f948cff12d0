#pragma once
// ICharacter: what the sequencer asks of the level's character, which sits above it (the
// character hands the sequencer its script and starts it).
namespace rp {

class ICharacter {
 public:
  virtual ~ICharacter() = default;
  // Stands the character on the bottom edge of the view as framed now (the end framing).
  virtual void SetPosEndMakeUp() = 0;
};

}  // namespace rp

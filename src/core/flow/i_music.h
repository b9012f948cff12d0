#pragma once
// IMusic: the music change the makeover flow asks for. The audio manager fills this in.
namespace rp {

class IMusic {
 public:
  virtual ~IMusic() = default;
  // Start the makeover music of the current level (nothing when it already plays).
  virtual void PlayMusicMain() = 0;
};

}  // namespace rp

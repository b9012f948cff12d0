#pragma once
// SO_Sound: the game's sound table (held by the game manager). Each entry is the resource
// path of an audio clip; "" is no sound. Three entries are lists the player cycles through.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/data_reader.h"
#include "core/data/so_base.h"

namespace rp {

class SO_Sound : public SO_Base {
 public:
  static constexpr const char* kResourceKind = "sound table";
  std::string remove_glass;
  std::string wipe_surface;
  std::string apply_mask;
  std::string peel_off;
  std::string scissors;
  std::string poke_acne;
  std::string remove_acne;
  std::string spread_mask;
  std::string shave_eyebrow;
  std::string squeeze_cleanser;
  std::string face_massage;
  std::string facial_sponge;
  std::string press_foundation;
  std::string pat_foundation;
  std::string take_blush;
  std::string brush;
  std::string eye_liner;
  std::string clip_eyelash;
  std::string lipstick;
  std::string completeStep;
  std::string takePhoto;
  std::string wearLen;
  std::string openLid;
  std::string knock;
  std::string blink;
  std::string collect_money;
  std::string btn_upgrade;
  std::string decor_appear;
  std::string hair_scissor;
  std::string shower;
  std::vector<std::string> Story_OP;
  std::vector<std::string> BGM_GamePlay;
  std::string BGM_Home;
  std::string Btn_Click;
  std::vector<std::string> BGM_PK;
  std::string find_opponent;
  std::string find_opponent_done;
  std::string transition;
  std::string btn_apply;
  std::string PK_win;
  std::string score_counter_loop;
  std::string reward_bonus;

  static std::shared_ptr<SO_Sound> LoadResource(Resources& res, const std::string& path, std::string& error) {
    return LoadDataAsset<SO_Sound>(res, path, error);
  }
  // A path with no clip behind it is reported and left empty.
  static void Read(const DataNode& node, SO_Sound& out);
  // The clip of a single-clip field named as in the table ("peel_off"); null for a name
  // that is no such field (the lists are not reached this way).
  const std::string* Clip(std::string_view _field) const;
};

}  // namespace rp

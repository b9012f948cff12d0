/*
 * Ties each sound's data key to the SO_Sound member that holds it, through two tables of member
 * pointers. Loading walks both tables, while lookup by name walks only the single-clip one. A name
 * that Clip finds is therefore also the key used in the data.
 */
#include "core/data/so_sound.h"

#include <utility>

namespace rp {

namespace {
using Clip = std::string SO_Sound::*;
using ClipList = std::vector<std::string> SO_Sound::*;

// A string member without a row here is neither read nor found by Clip. Keys are compared exactly,
// case included: "Btn_Click" is found, "btn_click" is not.
constexpr std::pair<const char*, Clip> kClips[] = {
    {"remove_glass", &SO_Sound::remove_glass},
    {"wipe_surface", &SO_Sound::wipe_surface},
    {"apply_mask", &SO_Sound::apply_mask},
    {"peel_off", &SO_Sound::peel_off},
    {"scissors", &SO_Sound::scissors},
    {"poke_acne", &SO_Sound::poke_acne},
    {"remove_acne", &SO_Sound::remove_acne},
    {"spread_mask", &SO_Sound::spread_mask},
    {"shave_eyebrow", &SO_Sound::shave_eyebrow},
    {"squeeze_cleanser", &SO_Sound::squeeze_cleanser},
    {"face_massage", &SO_Sound::face_massage},
    {"facial_sponge", &SO_Sound::facial_sponge},
    {"press_foundation", &SO_Sound::press_foundation},
    {"pat_foundation", &SO_Sound::pat_foundation},
    {"take_blush", &SO_Sound::take_blush},
    {"brush", &SO_Sound::brush},
    {"eye_liner", &SO_Sound::eye_liner},
    {"clip_eyelash", &SO_Sound::clip_eyelash},
    {"lipstick", &SO_Sound::lipstick},
    {"completeStep", &SO_Sound::completeStep},
    {"takePhoto", &SO_Sound::takePhoto},
    {"wearLen", &SO_Sound::wearLen},
    {"openLid", &SO_Sound::openLid},
    {"knock", &SO_Sound::knock},
    {"blink", &SO_Sound::blink},
    {"collect_money", &SO_Sound::collect_money},
    {"btn_upgrade", &SO_Sound::btn_upgrade},
    {"decor_appear", &SO_Sound::decor_appear},
    {"hair_scissor", &SO_Sound::hair_scissor},
    {"shower", &SO_Sound::shower},
    {"BGM_Home", &SO_Sound::BGM_Home},
    {"Btn_Click", &SO_Sound::Btn_Click},
    {"find_opponent", &SO_Sound::find_opponent},
    {"find_opponent_done", &SO_Sound::find_opponent_done},
    {"transition", &SO_Sound::transition},
    {"btn_apply", &SO_Sound::btn_apply},
    {"PK_win", &SO_Sound::PK_win},
    {"score_counter_loop", &SO_Sound::score_counter_loop},
    {"reward_bonus", &SO_Sound::reward_bonus},
};
// A table of its own because these members have another type, which ReadList fills one clip at a
// time.
constexpr std::pair<const char*, ClipList> kClipLists[] = {
    {"Story_OP", &SO_Sound::Story_OP},
    {"BGM_GamePlay", &SO_Sound::BGM_GamePlay},
    {"BGM_PK", &SO_Sound::BGM_PK},
};
}  // namespace

void SO_Sound::Read(const DataNode& node, SO_Sound& out) {
  // The row's member pointer picks the field of out to fill, so "knock" goes to out.knock.
  for (const auto& [key, member] : kClips) node[key].ReadSound(out.*member);
  for (const auto& [key, member] : kClipLists)
    node[key].ReadList(out.*member, [](const DataNode& e, std::string& clip) { e.ReadSound(clip); });
}

// The result points into this object and must not outlive it. A known field with no sound gives a
// pointer to an empty string, not null.
const std::string* SO_Sound::Clip(std::string_view _field) const {
  for (const auto& [key, member] : kClips)
    if (_field == key) return &(this->*member);
  return nullptr;
}

}  // namespace rp

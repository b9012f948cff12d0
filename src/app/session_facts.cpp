/*
 * Computes the two digests that tie a recorded session to its game: one over the content files on
 * disk, one over the stored preferences and the live makeover. Both feed a running 64-bit hash, so
 * the order in which pieces are added is part of the result. Recording and replay compare values
 * made by the same functions, so a change to what is hashed, or to its order, makes older sessions
 * differ.
 */
#include "app/session_facts.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "core/save/data_save_progress.h"
#include "core/sequencer/game_manager.h"
#include "core/sequencer/step_make_up_handle.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "ui/options/make_up_panel.h"

namespace rp {

namespace {

// FNV-1a, 64 bits: small, stable across machines and enough to tell versions apart.
struct Fnv {
  uint64_t h = 1469598103934665603ull;
  void Add(const char* data, size_t n) {
    for (size_t i = 0; i < n; ++i) {
      h ^= uint8_t(data[i]);
      h *= 1099511628211ull;
    }
  }
  // Hashing the zero byte after the text keeps neighbours apart: "ab" then "c" gives other input
  // than "a" then "bc".
  void Add(const std::string& s) { Add(s.data(), s.size() + 1); }  // the terminator separates
  std::string Hex() const { return fmt::format("{:016x}", h); }
};

// The stored saved progress without the records of the levels at the end of the list that
// were never played (fresh records), so a story level added to the game after a session was
// recorded leaves the session's digests as they were.
std::string PlayedProgress(const std::string& stored) {
  std::variant<DataSaveProgress, std::string> parsed = DataSaveProgress::Parse(stored);
  DataSaveProgress* progress = std::get_if<DataSaveProgress>(&parsed);
  // Text that does not parse is hashed as it stands, so the digest still reflects it.
  if (!progress) return stored;
  // Only the tail is trimmed, since a record's place in the list matters: played, fresh, played,
  // fresh, fresh keeps its first three records.
  std::vector<DataIdSaveMakeUp>& records = progress->dataSaveProgress;
  while (!records.empty() && records.back() == DataIdSaveMakeUp{}) records.pop_back();
  return progress->ToJson();
}

}  // namespace

std::string ContentVersion(const std::string& resourcesDir) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code ec;
  for (const char* folder : {"SO_DATA", "Templates", "Scenes", "Characters", "Story", "Model", "Localization"}) {
    const fs::path dir = fs::path(resourcesDir) / folder;
    // A folder that is absent adds nothing to the digest and is no error.
    if (!fs::is_directory(dir, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
      if (it->is_regular_file(ec)) files.push_back(it->path());
  }
  // Directory iteration has no specified order; without the sort the same content could give
  // different digests on two machines.
  std::sort(files.begin(), files.end());
  Fnv fnv;
  for (const fs::path& file : files) {
    // The path is taken relative to the resources folder and with forward slashes, so the place of
    // installation does not count, while renaming or moving a file inside it does.
    fnv.Add(fs::relative(file, resourcesDir, ec).generic_string());
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fnv.Add(bytes);
  }
  return fnv.Hex();
}

GameDigest DigestOf(Engine& engine) {
  const Prefs& prefs = engine.prefs();
  GameDigest d;
  // The defaults stand in for keys not stored yet: with none of them the digest reads coins 0,
  // level 1, next 1, done 0.
  d.coins = prefs.GetInt("MONEY", 0);
  d.level = prefs.GetInt("LEVELSTORY", 1);
  d.next = prefs.GetInt("CURRENT_LEVEL_STORY", 1);
  d.done = prefs.GetInt("CNT_DONE_PLAY_STORY", 0);
  Fnv fnv;
  fnv.Add(PlayedProgress(prefs.GetString("DATA_SAVE_PROGRESS", "")));
  d.progress = fnv.Hex().substr(0, 8);
  const StepMakeUpHandle* sequencer = StepMakeUpHandle::Existing();
  const GameManager* game = GameManager::Existing();
  // Outside a makeover, or before its step and character exist, action stays empty.
  if (sequencer && sequencer->curStepMakeUp && game && game->GetCurCharacter()) {
    // Both counters start at 0 and are written from 1: countStep 1 with countAction() 0 gives
    // "2.1".
    d.action = std::to_string(sequencer->countStep + 1) + "." + std::to_string(sequencer->countAction() + 1);
    const MakeUpPanel* screen = engine.scene().FindObjectOfType<MakeUpPanel>();
    const Button* next = screen ? screen->buttonNextAction.get() : nullptr;
    if (next && next->interactable) d.action += " done";
  }
  return d;
}

}  // namespace rp

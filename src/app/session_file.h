#pragma once
// A recorded session of the game: one JSON object a line, so a file cut short by a crash
// still holds everything up to its last whole line.
//
//   {"session":"rouge-parlor","format":1,"seed":1,"game":"0.1.0","content":"9f0c...",
//    "size":[540,960],"level":0,"language":"English","prefs":{...}|null}   the header
//   {"f":12,"e":"down","x":270.5,"y":480,"p":0}            a pointer event (down, move, up)
//   {"f":40,"e":"background"}  {"f":41,"e":"foreground"}  {"f":900,"e":"quit"}
//   {"f":600,"digest":{"coins":350,"level":1,"next":2,"done":1,"progress":"5be0a1c2",
//                      "action":"2.1 done"}}
//   {"f":2237,"end":{...the run's summary line...}}         the last line of a whole session
//
// "f" is the frame at whose start the event was applied (frames count from 0, one fixed
// step each). "prefs" is the preference file the session started from (null: none), so a
// replay starts from the same stored state. "content" is a digest of the level data and
// templates; "game" the game's version: a replay of another version says so and goes on.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input.h"
#include "engine/math.h"

namespace rp {

struct SessionHeader {
  unsigned seed = 1;
  std::string game;
  std::string content;
  Vec2i size{540, 960};
  int level = 0;                 // --level N of the recorded run (0: none)
  std::string language;          // the device's language, which a first start speaks ("": the
                                 // replaying device's own)
  nlohmann::json prefs = nullptr;  // the preference file at the start, or null
};

// What the game state sums up to at a frame: compared by a replay.
struct GameDigest {
  int coins = 0, level = 0, next = 0, done = 0;
  std::string progress;  // digest of the saved progress record
  std::string action;    // where the makeover stands: "2.1" (step.action), "2.1 done" once
                         // the action is over and its next button is offered; "" outside
  bool operator==(const GameDigest&) const = default;
  std::string Describe() const;
};

struct SessionEvent {
  enum class Kind { Pointer, Background, Foreground, Quit };
  long frame = 0;
  Kind kind = Kind::Pointer;
  PointerEvent pointer;  // for Kind::Pointer
};

struct SessionDigest {
  long frame = 0;
  GameDigest digest;
};

struct Session {
  SessionHeader header;
  std::vector<SessionEvent> events;    // in frame order
  std::vector<SessionDigest> digests;  // in frame order
  std::optional<nlohmann::json> end;   // the summary of a whole session; none when cut short
  long frames = 0;                     // frames the session spans: the end line's count, else
                                       // one past the last frame any line names
  bool truncated = false;              // the file stops inside a line or before its end line
};

// Writes a session as it happens; every line is flushed when written.
class SessionWriter {
 public:
  // Opens `path` for writing and writes the header; false (with `error`) when it cannot.
  bool Open(const std::string& path, const SessionHeader& header, std::string& error);
  void Event(const SessionEvent& e);
  void Digest(const SessionDigest& d);
  void End(long frame, const nlohmann::json& summary);
  ~SessionWriter();

 private:
  void Line(const nlohmann::json& line);
  std::FILE* file_ = nullptr;
};

// Reads a session file: the session, or nullopt with `error` when it has no usable header.
// Lines after a broken one are not read (the file was cut short there).
std::optional<Session> ReadSession(const std::string& path, std::string& error);

}  // namespace rp

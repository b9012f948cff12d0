/*
 * Writes and reads recorded sessions as one JSON object a line. SessionWriter must be opened
 * first, which writes the header; events, digests and the end record then all pass through Line,
 * which flushes each one. ReadSession walks the same lines back into a Session, strict about the
 * header but lenient afterwards: at the first line it cannot use, it keeps what came before and
 * marks the session truncated. The short key names are shared by both directions and have to be
 * changed together.
 */
#include "app/session_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/log.h"

namespace rp {

namespace {

constexpr const char* kMagic = "rouge-parlor";
// ReadSession accepts exactly this number, so raising it makes every session recorded before
// unreadable.
constexpr int kFormat = 1;

const char* PointerName(PointerEvent::Type t) {
  switch (t) {
    case PointerEvent::Type::Down: return "down";
    case PointerEvent::Type::Move: return "move";
    case PointerEvent::Type::Up: return "up";
  }
  return "move";
}

nlohmann::json DigestJson(const GameDigest& d) {
  return {{"coins", d.coins},   {"level", d.level},       {"next", d.next},
          {"done", d.done},     {"progress", d.progress}, {"action", d.action}};
}

// Missing fields fall back to 0 or an empty string, and only a value that is no object gives
// nullopt.
std::optional<GameDigest> DigestFrom(const nlohmann::json& j) {
  if (!j.is_object()) return std::nullopt;
  GameDigest d;
  d.coins = j.value("coins", 0);
  d.level = j.value("level", 0);
  d.next = j.value("next", 0);
  d.done = j.value("done", 0);
  d.progress = j.value("progress", "");
  d.action = j.value("action", "");
  return d;
}

// One event line; nullopt when it is not one.
std::optional<SessionEvent> EventFrom(const nlohmann::json& j, long frame) {
  // A line without "e" yields an empty name, which matches no kind and ends in nullopt;
  // ReadSession then stops reading there.
  const std::string e = j.value("e", "");
  SessionEvent out;
  out.frame = frame;
  if (e == "background") out.kind = SessionEvent::Kind::Background;
  else if (e == "foreground") out.kind = SessionEvent::Kind::Foreground;
  else if (e == "quit") out.kind = SessionEvent::Kind::Quit;
  else if (e == "down" || e == "move" || e == "up") {
    out.kind = SessionEvent::Kind::Pointer;
    out.pointer.type = e == "down" ? PointerEvent::Type::Down : e == "up" ? PointerEvent::Type::Up : PointerEvent::Type::Move;
    const nlohmann::json& x = j["x"];
    const nlohmann::json& y = j["y"];
    if (!x.is_number() || !y.is_number()) return std::nullopt;
    out.pointer.position = {x.get<float>(), y.get<float>()};
    out.pointer.pointerId = j.value("p", 0);
  } else {
    return std::nullopt;
  }
  return out;
}

}  // namespace

std::string GameDigest::Describe() const { return DigestJson(*this).dump(); }

bool SessionWriter::Open(const std::string& path, const SessionHeader& h, std::string& error) {
  // Mode "w" empties an existing file of that name. The result tells only whether the file opened;
  // a failed write is reported by Line in the log.
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  Line({{"session", kMagic},  {"format", kFormat}, {"seed", h.seed},   {"game", h.game},
        {"content", h.content}, {"size", {h.size.x, h.size.y}}, {"level", h.level}, {"language", h.language}, {"prefs", h.prefs}});
  return true;
}

void SessionWriter::Event(const SessionEvent& e) {
  nlohmann::json line = {{"f", e.frame}};
  switch (e.kind) {
    case SessionEvent::Kind::Pointer:
      line["e"] = PointerName(e.pointer.type);
      line["x"] = e.pointer.position.x;
      line["y"] = e.pointer.position.y;
      line["p"] = e.pointer.pointerId;
      break;
    case SessionEvent::Kind::Background: line["e"] = "background"; break;
    case SessionEvent::Kind::Foreground: line["e"] = "foreground"; break;
    case SessionEvent::Kind::Quit: line["e"] = "quit"; break;
  }
  Line(line);
}

void SessionWriter::Digest(const SessionDigest& d) { Line({{"f", d.frame}, {"digest", DigestJson(d.digest)}}); }

// Here "f" holds the number of frames played, not the index of a frame: a run whose last frame was
// 2236 ends with 2237.
void SessionWriter::End(long frame, const nlohmann::json& summary) { Line({{"f", frame}, {"end", summary}}); }

void SessionWriter::Line(const nlohmann::json& line) {
  // Without an open file, records are dropped silently.
  if (!file_) return;
  // dump() without an indent stays on one line and escapes line breaks inside strings, so the
  // newline added here is the only one. ReadSession relies on it to tell a whole line from one cut
  // short.
  const std::string text = line.dump() + "\n";
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0)
    Log().error("session recording: cannot write: {}", std::strerror(errno));
}

SessionWriter::~SessionWriter() {
  if (file_) std::fclose(file_);
}

// Goes through the text line by line: the first line must be the header, and each later one is
// sorted by the keys it holds, "end" before "digest" before "e". Records are kept in file order
// and not sorted by frame, so the player depends on the recorder having written them in order.
std::optional<Session> ReadSession(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Session s;
  size_t pos = 0, lineNo = 0;
  bool headerSeen = false;
  while (pos < text.size()) {
    const size_t nl = text.find('\n', pos);
    if (nl == std::string::npos) {  // a last line without its end: cut short
      s.truncated = true;
      break;
    }
    const std::string line = text.substr(pos, nl - pos);
    pos = nl + 1;
    ++lineNo;
    // With exceptions turned off, broken JSON comes back as a discarded value, which is no object
    // and so fails the checks below.
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (!headerSeen) {
      if (!j.is_object() || j.value("session", "") != kMagic) {
        error = path + ": line 1: not a session of this game";
        return std::nullopt;
      }
      if (j.value("format", 0) != kFormat) {
        error = path + ": line 1: session format " + std::to_string(j.value("format", 0)) + ", this game reads " +
                std::to_string(kFormat);
        return std::nullopt;
      }
      SessionHeader& h = s.header;
      h.seed = j.value("seed", 1u);
      h.game = j.value("game", "");
      h.content = j.value("content", "");
      // Unless "size" is an array of exactly two integers, the header keeps its default of 540 by
      // 960.
      if (const auto& size = j["size"]; size.is_array() && size.size() == 2 && size[0].is_number_integer() &&
                                          size[1].is_number_integer())
        h.size = {size[0].get<int>(), size[1].get<int>()};
      h.level = j.value("level", 0);
      h.language = j.value("language", "");
      h.prefs = j.contains("prefs") ? j["prefs"] : nlohmann::json(nullptr);
      headerSeen = true;
      continue;
    }
    // Looking up a missing "f" on this non-const object adds a null, which is no integer, so such
    // a line counts as broken too.
    if (!j.is_object() || !j["f"].is_number_integer()) {
      Log().warn("{}: line {}: not a session line; the session is read up to there", path, lineNo);
      s.truncated = true;
      break;
    }
    const long frame = j["f"].get<long>();
    // The end record closes the session: its count replaces the one gathered so far, and lines
    // after it are not read.
    if (j.contains("end")) {
      s.end = j["end"];
      s.frames = frame;
      break;
    }
    // Frames count from 0, so a line naming frame 12 means at least 13 frames.
    s.frames = std::max(s.frames, frame + 1);
    if (j.contains("digest")) {
      // A digest that is no object is skipped without ending the reading, unlike an unknown event.
      if (auto d = DigestFrom(j["digest"])) s.digests.push_back({frame, *d});
      continue;
    }
    if (auto e = EventFrom(j, frame)) {
      s.events.push_back(*e);
      continue;
    }
    Log().warn("{}: line {}: not a session line; the session is read up to there", path, lineNo);
    s.truncated = true;
    break;
  }
  // Reached with no header when the file is empty or its only line lacks the newline.
  if (!headerSeen) {
    error = path + ": empty: no session header";
    return std::nullopt;
  }
  // A file that stops neatly after a whole line is still cut short if it has no end record.
  if (!s.end) s.truncated = true;
  return s;
}

}  // namespace rp

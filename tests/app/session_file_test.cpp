// The session file: what is written reads back the same, a file cut short reads up to its
// last whole line and says so, and a file of something else is refused.
#include "app/session_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace rp {
namespace {

namespace fs = std::filesystem;

// The temporary stream is destroyed at the end of the statement, so the text is flushed and the
// file closed before the function returns. An existing file is replaced, not added to.
void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Binary mode returns the raw bytes, so the size of the string is the size of the file and a
// shorter prefix of it is what a cut-off write would leave.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(SessionFile, WhatIsWrittenReadsBackTheSame) {
  test::TempDir dir("session_round_trip");
  const fs::path file = dir.path() / "s.jsonl";
  SessionHeader header;
  header.seed = 7;
  header.game = "0.1.0";
  header.content = "0123456789abcdef";
  header.size = {1080, 1920};
  header.level = 2;
  header.language = "Vietnamese";
  header.prefs = {{"MONEY", {{"i", 350}}}};
  // The fractions .25, .125 and .5 are exact in binary floating point, so the reader can be held
  // to == on the position rather than to a tolerance.
  const PointerEvent down{PointerEvent::Type::Down, {270.25f, 480.125f}, 0};
  const PointerEvent move{PointerEvent::Type::Move, {271.5f, 470.0f}, 1};
  const GameDigest digest{350, 2, 3, 1, "88a496c9", "2.1 done"};
  {
    // The block destroys the writer before ReadSession opens the file; the test makes no other
    // call to close it.
    SessionWriter writer;
    std::string error;
    ASSERT_TRUE(writer.Open(file.string(), header, error)) << error;
    writer.Event({12, SessionEvent::Kind::Pointer, down});
    writer.Event({13, SessionEvent::Kind::Pointer, move});
    writer.Event({40, SessionEvent::Kind::Background, {}});
    writer.Event({41, SessionEvent::Kind::Foreground, {}});
    writer.Digest({59, digest});
    // The last event is at frame 41, which alone would give 42 frames, as the cut-short test
    // counts them. The 60 expected below has to come from a later record.
    writer.End(60, {{"levelsCompleted", 1}});
  }
  std::string error;
  std::optional<Session> s = ReadSession(file.string(), error);
  ASSERT_TRUE(s) << error;
  EXPECT_FALSE(s->truncated);
  EXPECT_EQ(s->header.seed, 7u);
  EXPECT_EQ(s->header.content, "0123456789abcdef");
  EXPECT_EQ(s->header.size, (Vec2i{1080, 1920}));
  EXPECT_EQ(s->header.level, 2);
  EXPECT_EQ(s->header.language, "Vietnamese");
  EXPECT_EQ(s->header.prefs, header.prefs);
  ASSERT_EQ(s->events.size(), 4u);
  EXPECT_EQ(s->events[0].frame, 12);
  EXPECT_EQ(s->events[0].pointer.type, PointerEvent::Type::Down);
  EXPECT_EQ(s->events[0].pointer.position, down.position) << "positions come back exactly";
  EXPECT_EQ(s->events[1].pointer.pointerId, 1);
  EXPECT_EQ(s->events[2].kind, SessionEvent::Kind::Background);
  EXPECT_EQ(s->events[3].kind, SessionEvent::Kind::Foreground);
  ASSERT_EQ(s->digests.size(), 1u);
  EXPECT_EQ(s->digests[0].digest, digest);
  EXPECT_EQ(s->frames, 60);
  // This has to be an ASSERT, since the next line dereferences `end`.
  ASSERT_TRUE(s->end);
  EXPECT_EQ(s->end->value("levelsCompleted", 0), 1);
}

TEST(SessionFile, AFileCutShortReadsUpToItsLastWholeLineAndSaysSo) {
  test::TempDir dir("session_cut");
  const fs::path file = dir.path() / "s.jsonl";
  {
    SessionWriter writer;
    std::string error;
    ASSERT_TRUE(writer.Open(file.string(), SessionHeader{}, error)) << error;
    writer.Event({5, SessionEvent::Kind::Pointer, {PointerEvent::Type::Down, {10, 20}, 0}});
    writer.Event({9, SessionEvent::Kind::Pointer, {PointerEvent::Type::Up, {10, 20}, 0}});
  }
  const std::string whole = ReadText(file);
  // The cut must stay shorter than the last line. Twelve bytes damage the Up event alone; a longer
  // cut could reach the Down event and leave nothing to read.
  WriteText(file, whole.substr(0, whole.size() - 12));  // the crash hit inside the last line
  std::string error;
  std::optional<Session> s = ReadSession(file.string(), error);
  ASSERT_TRUE(s) << error;
  EXPECT_TRUE(s->truncated);
  ASSERT_EQ(s->events.size(), 1u);
  // Frames count from 0: the Down event at frame 5 is the last one left whole, so 5 + 1 = 6 frames
  // were played.
  EXPECT_EQ(s->frames, 6) << "played up to the frame of its last event";
  EXPECT_FALSE(s->end);
}

TEST(SessionFile, FilesThatAreNoSessionAreRefusedNamingWhy) {
  test::TempDir dir("session_refused");
  struct Case {
    std::string text, why;
  };
  // Each case gets one step further: no line at all, a JSON line that is no session header, then
  // the right game with a format number the reader refuses.
  const Case cases[] = {
      {"", "no session header"},
      {"{\"levelsCompleted\":1}\n", "not a session of this game"},
      {"{\"session\":\"rouge-parlor\",\"format\":9}\n", "session format 9"},
  };
  for (const Case& c : cases) {
    const fs::path file = dir.path() / "s.jsonl";
    // The same file serves each case, because writing it truncates what the case before left.
    WriteText(file, c.text);
    std::string error;
    EXPECT_FALSE(ReadSession(file.string(), error)) << c.text;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace rp

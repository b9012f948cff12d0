#pragma once
// Writes player data so that a crash or a kill at any moment leaves either the old file
// or the new one on disk, never a half-written mix: a temp file in the same folder,
// written, flushed and synced, then renamed over the target. Every write has a temp file
// of its own ("prefs.json.tmp-<process>-<n>"), so writers never share one; a failed write
// removes its temp file, and one left behind by a kill is removed by RemoveStaleTempFiles
// at the next start.
#include <functional>
#include <string>
#include <vector>

namespace rp {

// Replaces `path` with `bytes`, creating its folder when missing. On failure returns false,
// leaves the old file as it was and describes the problem in `error`.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error);

// Adds `bytes` at the end of `path` (created when missing, with its folder) and syncs it;
// what the file held before is never touched. On failure returns false with `error`.
bool AppendToFileDurably(const std::string& path, const std::string& bytes, std::string& error);

// Runs after each file of player data has been put in place or added to: by the two
// writers above, or by another that renames a finished file over its target and says so
// with NotifyFileWritten. None by default: on the desktop the file is on disk already; the
// browser build copies its in-memory files into the browser's lasting storage from here.
using FileWrittenHook = std::function<void(const std::string& path)>;
void SetFileWrittenHook(FileWrittenHook hook);
void NotifyFileWritten(const std::string& path);

// True for the name of a temp file of WriteFileAtomically (or of the older fixed
// "<name>.tmp" form).
bool IsAtomicTempName(const std::string& fileName);
// Removes the temp files of interrupted writes under `folder` (recursively) and returns
// their paths. Call it only while no other process writes there (the data folder's lock).
std::vector<std::string> RemoveStaleTempFiles(const std::string& folder);

}  // namespace rp

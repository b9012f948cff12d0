#pragma once
// Writes player data so that a crash or a kill at any moment leaves either the old file
// or the new one on disk, never a half-written mix: a temp file in the same folder,
// written, flushed and synced, then renamed over the target.
#include <string>

namespace rp {

// Replaces `path` with `bytes`, creating its folder when missing. On failure returns false,
// leaves the old file as it was and describes the problem in `error`.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error);

// Adds `bytes` at the end of `path` (created when missing, with its folder) and syncs it;
// what the file held before is never touched. On failure returns false with `error`.
bool AppendToFileDurably(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace rp

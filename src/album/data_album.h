#pragma once
// The album's record: one entry per photo, in the order taken (an entry's index is its
// photo's number). Stored as JSON without white space: {"dataAlbum":[{"heart":0}]}.
#include <optional>
#include <string>
#include <vector>

namespace rp {

// One photo; `heart` is written as 0 and read by nobody.
struct DataItemAlbum {
  int heart = 0;
};

struct DataAlbum {
  std::vector<DataItemAlbum> dataAlbum;

  std::string ToJson() const;
  // The record in `text`; nullopt (with `error`) when it is not an album record at all. An
  // entry of another shape still stands for its photo (its heart reads 0).
  static std::optional<DataAlbum> Parse(const std::string& text, std::string& error);
};

}  // namespace rp

#pragma once
// PNGs of key moments (--screenshots DIR). Game code and the built-in player call
// Take("before_makeover"); without a folder or a renderer it does nothing. Files are
// numbered in the order taken: "003_before_makeover.png".
#include <string>
#include <vector>

namespace rp {

class Engine;

class Screenshots {
 public:
  // Per-engine settings; an empty folder turns screenshots off.
  static void SetFolder(Engine& engine, const std::string& folder);
  // Draws the current scene and writes it under the next number; returns the file written
  // (empty when off or failed; failures are logged).
  static std::string Take(Engine& engine, const std::string& name);
  // Every file written so far.
  static const std::vector<std::string>& Taken(Engine& engine);
};

}  // namespace rp

#pragma once
// A 64-bit digest of a file's bytes (FNV-1a): the key under which the build's compiled
// pictures are found, so a picture whose source changed since the build is never taken
// from a stale copy. Not a defence against anyone crafting collisions.
#include <cstdint>
#include <string>
#include <string_view>

namespace rp {

uint64_t ContentHash(std::string_view bytes);
// The digest as 16 lower-case hex digits, as the compiled pictures' index writes it.
std::string ContentHashText(uint64_t hash);

}  // namespace rp

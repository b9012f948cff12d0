/*
 * Folds each byte into a 64-bit hash, wrapping on overflow, and prints it zero-padded to 16
 * digits.
 */
#include "engine/content_hash.h"

#include <fmt/format.h>

namespace rp {

uint64_t ContentHash(std::string_view bytes) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::string ContentHashText(uint64_t hash) { return fmt::format("{:016x}", hash); }

}  // namespace rp

/*
 * Draws 128 random bits from one generator shared by the process, overwrites the fixed version and
 * variant bits and prints them as hex.
 */
#include "sdk/analytics/k_guid.h"

#include <cstdio>
#include <mutex>
#include <random>

namespace kovrin {

std::string KGuid::NewGuid() {
  static std::mutex mutex;
  static std::mt19937_64 random{std::random_device{}()};
  uint64_t high, low;
  {
    // Drawing changes the generator's state, so both halves are taken under the lock.
    std::lock_guard<std::mutex> guard(mutex);
    high = random();
    low = random();
  }
  // A third group of 7abc becomes 4abc.
  high = (high & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
  low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;    // variant 1
  char text[40];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", unsigned(high >> 32), unsigned((high >> 16) & 0xFFFF),
                unsigned(high & 0xFFFF), unsigned(low >> 48), (unsigned long long)(low & 0xFFFFFFFFFFFFull));
  return text;
}

}  // namespace kovrin

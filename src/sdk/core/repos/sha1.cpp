/*
 * Computes SHA-1 in memory and returns it as 40 lower-case hexadecimal digits. Sha1Hex pads a copy
 * of the input to whole 64-byte blocks and feeds them in order to Block, which updates the five
 * state words in place, so each block builds on the one before.
 */
#include "sdk/core/repos/sha1.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace kovrin {

namespace {

// bits must be 1 to 31, because shifting a 32-bit value by 32 is undefined; the callers use 1, 5
// and 30.
uint32_t Rotl(uint32_t value, int bits) { return (value << bits) | (value >> (32 - bits)); }

void Block(std::array<uint32_t, 5>& h, const unsigned char* chunk) {
  uint32_t w[80];
  for (int i = 0; i < 16; ++i)
    w[i] = uint32_t(chunk[4 * i]) << 24 | uint32_t(chunk[4 * i + 1]) << 16 | uint32_t(chunk[4 * i + 2]) << 8 |
           uint32_t(chunk[4 * i + 3]);
  for (int i = 16; i < 80; ++i) w[i] = Rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
  uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
  for (int i = 0; i < 80; ++i) {
    uint32_t f, k;
    if (i < 20) f = (b & c) | (~b & d), k = 0x5A827999;
    else if (i < 40) f = b ^ c ^ d, k = 0x6ED9EBA1;
    else if (i < 60) f = (b & c) | (b & d) | (c & d), k = 0x8F1BBCDC;
    else f = b ^ c ^ d, k = 0xCA62C1D6;
    const uint32_t t = Rotl(a, 5) + f + e + k + w[i];
    // The order matters: each word takes its neighbour's old value before that neighbour is
    // overwritten.
    e = d, d = c, c = Rotl(b, 30), b = a, a = t;
  }
  h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e;
}

}  // namespace

std::string Sha1Hex(const std::string& bytes) {
  std::array<uint32_t, 5> h = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
  std::string data = bytes;
  // Taken before padding, as the length field counts only the message itself.
  const uint64_t bits = uint64_t(bytes.size()) * 8;
  // Padding ends 8 bytes short of a block to leave room for the length: 3 bytes grow to 56 and
  // then 64, while 56 bytes grow to 120 and then 128, two blocks.
  data.push_back(char(0x80));
  while (data.size() % 64 != 56) data.push_back('\0');
  for (int i = 7; i >= 0; --i) data.push_back(char((bits >> (8 * i)) & 0xff));
  for (size_t at = 0; at < data.size(); at += 64) Block(h, reinterpret_cast<const unsigned char*>(data.data() + at));
  char hex[41];
  // Each call writes 8 digits and a terminator that the next call overwrites; the last one lands
  // in hex[40].
  for (int i = 0; i < 5; ++i) std::snprintf(hex + 8 * i, 9, "%08x", h[i]);
  return std::string(hex, 40);
}

}  // namespace kovrin

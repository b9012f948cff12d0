#pragma once
// SHA-1 of a byte string, as lower-case hexadecimal (40 characters). Used only to make a
// stable device id from device facts, never for security.
#include <string>

namespace kovrin {

std::string Sha1Hex(const std::string& bytes);

}  // namespace kovrin

#pragma once
// The platform debug log: one spdlog logger shared by the whole game. Tests add a
// capturing sink (tests/support/log_capture.h) to assert on the exact texts.
#include <spdlog/spdlog.h>

namespace rp {

// The game's logger; created on first use, writes to stderr.
spdlog::logger& Log();

}  // namespace rp

/*
 * Builds one stderr logger on the first Log() call, printing info and above as "[level] text".
 */
#include "engine/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>

namespace rp {

spdlog::logger& Log() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto l = spdlog::stderr_color_mt("rp");
    l->set_pattern("[%l] %v");
    l->set_level(spdlog::level::info);
    return l;
  }();
  return *logger;
}

}  // namespace rp

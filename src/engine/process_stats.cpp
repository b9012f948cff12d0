#include "engine/process_stats.h"

#include <chrono>
#include <cstdio>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace rp {

namespace {
// Taken while the program's statics are set up, before main runs.
const std::chrono::steady_clock::time_point gStart = std::chrono::steady_clock::now();
}  // namespace

double MillisecondsSinceStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - gStart).count();
}

long long CurrentMemoryBytes() {
#if defined(__linux__)
  // The second number of statm is the resident size in pages.
  long long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%lld %lld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * static_cast<long long>(sysconf(_SC_PAGESIZE));
#else
  return 0;
#endif
}

long long PeakMemoryBytes() {
#if defined(__linux__)
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) == 0) return static_cast<long long>(usage.ru_maxrss) * 1024;  // kilobytes on Linux
#endif
  return 0;
}

}  // namespace rp

#include "engine/render_driver_pin.h"

#include <cstring>  // also says which C library this is

#if defined(__GLIBC__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace rp {

#if defined(__GLIBC__)
namespace {

// File names of the driver's libraries: GL dispatch, the vendor EGL/GL, Mesa's drivers.
bool IsRenderDriver(const char* path) {
  static const char* const kParts[] = {"libEGL", "libGL", "libGLX", "libGLES", "libglapi", "libgallium",
                                       "/dri/",  "libLLVM"};
  for (const char* part : kParts)
    if (std::strstr(path, part)) return true;
  return false;
}

int PinIfDriver(dl_phdr_info* info, size_t, void*) {
  const char* path = info->dlpi_name;
  if (!path || !*path || !IsRenderDriver(path)) return 0;
  // Opening what is already loaded with NODELETE pins it; the handle is left open on purpose.
  dlopen(path, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  return 0;
}

}  // namespace

void KeepRenderDriverLoaded() { dl_iterate_phdr(PinIfDriver, nullptr); }
#else
void KeepRenderDriverLoaded() {}
#endif

}  // namespace rp

#pragma once
// Keeps the system's GL driver (EGL/GL dispatch, the Mesa driver and the LLVM it runs on)
// loaded until the process ends. SDL unloads the driver when the last renderer goes, and a
// later renderer loads it again; a driver unloaded before exit also leaves its own memory
// without a name, so a leak checker blames it on nobody. Pinning it costs nothing: the
// game keeps a renderer until it quits anyway.
namespace rp {

// Marks the GL driver libraries loaded now as never to be unloaded. Call after a renderer
// was made (the driver is loaded by then); calling it again is harmless.
void KeepRenderDriverLoaded();

}  // namespace rp

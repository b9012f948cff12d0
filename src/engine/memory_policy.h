#pragma once
// How the process hands memory back. The game's large blocks are pictures (decoded
// pixels, software textures) that come and go with levels and screens; the C library's
// allocator would otherwise start serving such blocks from its heap after the first few
// are freed, where freed space is rarely given back, so the resident size would only grow.
namespace rp {

// Every block from a quarter megabyte up is mapped on its own and unmapped when freed.
// Call once, at the start of main; does nothing where the C library has no such setting.
void ReturnLargeBlocksToSystem();

}  // namespace rp

#pragma once
// Figures about the running process for reports and benchmarks: how long ago it started
// and the most memory it has held.
namespace rp {

// Milliseconds since the program's static initialisation (just before main), on a
// steady clock.
double MillisecondsSinceStart();
// The resident memory of the process now, in bytes; 0 where the system does not tell.
long long CurrentMemoryBytes();
// The peak resident memory of the process so far, in bytes; 0 where the system does not tell.
long long PeakMemoryBytes();

}  // namespace rp

#pragma once

#include <cstdint>

// Counts the heap allocations of a test binary between Start and Stop, to prove that a steady frame
// allocates nothing. Linking it replaces the global allocation operators of the whole binary.
namespace FAllocationCounter
{
// Zeroes the count and counts every allocation from now on.
void Start();
// Stops counting; the count stays readable.
void Stop();
int32_t Count();
} // namespace FAllocationCounter

#pragma once

#include <cstdint>

// Counts the heap allocations of a test binary between Start and Stop, to prove that a steady frame
// allocates nothing. Linking it replaces the global allocation operators of the whole binary and, where the
// C runtime's allocator is not owned by a sanitizer, the C allocation functions as well (malloc, calloc,
// realloc and the aligned forms), so that the allocations of C libraries count too.
namespace FAllocationCounter
{
// Zeroes the count and counts every allocation from now on; without bCountCAllocations only the allocation
// operators count (for code that calls into a C library whose own allocations are out of its hands).
void Start(bool bCountCAllocations = true);
// Stops counting; the count stays readable.
void Stop();
int32_t Count();
// Whether the C allocation functions are counted as well as the allocation operators.
bool CountsCAllocations();
} // namespace FAllocationCounter

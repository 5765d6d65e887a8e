#pragma once
// Counts the program's heap allocations (global operator new), so benchmarks can report them per frame.

#include <cstdint>

// Allocations made since the program started.
uint64_t HeapAllocationCount();

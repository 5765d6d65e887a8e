#pragma once
// Heap allocations made by the benchmark program since it started (every operator new counts).

#include <cstdint>

uint64_t AllocationCount();

// Marks a loop function that the compiler should also build for 256-bit vectors, picked at load time
// on processors that have them (x86-64 with AVX2); elsewhere the one plain build.
#pragma once

#if defined(__x86_64__) && defined(__GNUC__) && defined(__linux__)
#define TT_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define TT_WIDE_VECTORS
#endif

#pragma once

// Where the toolchain can, a hot sample loop is built twice, for AVX2 with FMA and for the baseline, and
// the loader picks the one the processor runs. Only for functions defined out of line.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define TAVRIN_VECTOR_CLONES __attribute__((target_clones("avx2,fma", "default")))
#else
#define TAVRIN_VECTOR_CLONES
#endif

#pragma once
// The wide path's lanes: GCC vector types, so that the same source builds for
// every instruction set. A function built for AVX2 carries
// POOLWISE_AVX2_TARGET and runs only where HasAvx2() says so; the same code
// without it builds for any x86-64 (or other) processor. Lane functions are
// always inlined, so that each one takes the instruction set of the function
// it is built into.

#include <cstdint>

#if defined(__x86_64__) && defined(__GNUC__)
#define POOLWISE_AVX2_TARGET "avx2,bmi,bmi2,popcnt"
#endif

#define POOLWISE_LANES __attribute__((always_inline)) inline

namespace poolwise {

typedef std::uint64_t U64x4 __attribute__((vector_size(32)));
typedef std::uint32_t U32x8 __attribute__((vector_size(32)));
typedef std::int32_t I32x8 __attribute__((vector_size(32)));
typedef double F64x8 __attribute__((vector_size(64)));
typedef std::uint8_t U8x8 __attribute__((vector_size(8)));
typedef std::uint8_t U8x32 __attribute__((vector_size(32)));
typedef std::int8_t I8x32 __attribute__((vector_size(32)));

inline bool HasAvx2() {
#if defined(POOLWISE_AVX2_TARGET)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
           __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
#else
    return false;
#endif
}

} // namespace poolwise

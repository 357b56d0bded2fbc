#pragma once
// The wide path's lanes: GCC vector types, so that the same source builds for
// every instruction set. A function built for AVX2 carries
// POOLWISE_AVX2_TARGET and runs only where HasAvx2() says so, one built for
// AVX-512 POOLWISE_AVX512_TARGET and runs only where HasAvx512() says so; the
// same code without either builds for any x86-64 (or other) processor. Lane
// functions are always inlined, so that each one takes the instruction set of
// the function it is built into.

#include <cstdint>

#if defined(__x86_64__) && defined(__GNUC__)
#define POOLWISE_AVX2_TARGET "avx2,bmi,bmi2,popcnt"
// AVX-512's 64-bit multiply (VPMULLQ) steps a lane's state in one
// instruction where AVX2 takes three multiplies, shifts and adds. The
// vectors stay 256 bits wide: wider ones would slow some processors' clocks
// for the whole program. Clang cannot say that for one function, so a clang
// build (the fuzzers, the analysis) has no AVX-512 variant.
#if !defined(__clang__)
#define POOLWISE_AVX512_TARGET                                                                     \
    POOLWISE_AVX2_TARGET ",avx512f,avx512dq,avx512vl,avx512bw,prefer-vector-width=256"
#endif
#endif

#define POOLWISE_LANES __attribute__((always_inline)) inline

namespace poolwise {

typedef std::uint64_t U64x4 __attribute__((vector_size(32)));
typedef std::uint32_t U32x8 __attribute__((vector_size(32)));
typedef std::int32_t I32x8 __attribute__((vector_size(32)));
typedef std::uint32_t U32x4 __attribute__((vector_size(16)));
typedef std::uint8_t U8x8 __attribute__((vector_size(8)));
typedef std::uint8_t U8x16 __attribute__((vector_size(16)));
typedef std::uint8_t U8x32 __attribute__((vector_size(32)));
typedef std::int8_t I8x32 __attribute__((vector_size(32)));

// The one lane operation that plain vector code cannot say so that GCC
// makes a single instruction of it: each 64-bit lane's low 32 bits times the
// other's, in full (written as a 64-bit product, it becomes three multiplies).
// By reference, as a vector passed by value outside an AVX function changes
// the calling convention. The AVX2 one is inlined once its caller has been
// inlined into a function built for AVX2 or AVX-512.
struct AnyProcessorLanes {
    POOLWISE_LANES static void MulLow32(const U64x4& a, const U64x4& b, U64x4& product) {
        product = (a & 0xFFFFFFFFu) * (b & 0xFFFFFFFFu);
    }
};
#if defined(POOLWISE_AVX2_TARGET)
struct Avx2Lanes {
    __attribute__((target(POOLWISE_AVX2_TARGET))) static inline void
    MulLow32(const U64x4& a, const U64x4& b, U64x4& product) {
        product = reinterpret_cast<U64x4>(
            __builtin_ia32_pmuludq256(reinterpret_cast<I32x8>(a), reinterpret_cast<I32x8>(b)));
    }
};
#endif

inline bool HasAvx2() {
#if defined(POOLWISE_AVX2_TARGET)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
           __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
#else
    return false;
#endif
}

inline bool HasAvx512() {
#if defined(POOLWISE_AVX512_TARGET)
    return HasAvx2() && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
           __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512bw");
#else
    return false;
#endif
}

} // namespace poolwise

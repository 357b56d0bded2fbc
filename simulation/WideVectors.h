#pragma once
// Whether this processor has the wide vectors the quick run is built for:
// 512-bit registers in which a 64-bit multiply and a bit count per lane are
// one instruction each. Code built for them carries POOLWISE_WIDE_TARGET and
// runs only where HasWideVectors() says so.

#if defined(__x86_64__) && defined(__GNUC__)
#define POOLWISE_WIDE_TARGET "avx512f,avx512dq,avx512vl,avx512bw,avx512vpopcntdq,popcnt,bmi,bmi2"
#endif

namespace poolwise {

inline bool HasWideVectors() {
#if defined(POOLWISE_WIDE_TARGET)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
           __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512vpopcntdq") && __builtin_cpu_supports("popcnt") &&
           __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
#else
    return false;
#endif
}

} // namespace poolwise

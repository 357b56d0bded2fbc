/*
 * Builds the same chunk fill and draw-length work once per instruction set the build defines, and
 * hands out the matching version as a function pointer chosen by draw source. The choice looks at
 * the source alone, not at the processor, so the caller has to settle that first, as RunWeeksWith
 * does through CanRun.
 */
#include "simulation/WideFill.h"

#include "simulation/WideVectors.h"

namespace poolwise {
namespace {

#if defined(POOLWISE_AVX2_TARGET)
__attribute__((target(POOLWISE_AVX2_TARGET))) void fillAvx2(DrawChunk& chunk) {
    chunk.fill<Avx2Lanes>();
}
__attribute__((target(POOLWISE_AVX2_TARGET))) void
lengthsAvx2(const std::uint8_t* numbers, std::uint8_t* lengths, std::size_t count) {
    DrawLengthsOf(numbers, lengths, count);
}
#endif

#if defined(POOLWISE_AVX512_TARGET)
// Uses the same Avx2Lanes as fillAvx2 and differs only in its target, so a change to those lane
// operations reaches both.
__attribute__((target(POOLWISE_AVX512_TARGET))) void fillAvx512(DrawChunk& chunk) {
    chunk.fill<Avx2Lanes>();
}
__attribute__((target(POOLWISE_AVX512_TARGET))) void
lengthsAvx512(const std::uint8_t* numbers, std::uint8_t* lengths, std::size_t count) {
    DrawLengthsOf(numbers, lengths, count);
}
#endif

void fillAnyProcessor(DrawChunk& chunk) {
    chunk.fill<AnyProcessorLanes>();
}
void lengthsAnyProcessor(const std::uint8_t* numbers, std::uint8_t* lengths, std::size_t count) {
    DrawLengthsOf(numbers, lengths, count);
}

} // namespace

// Null for Plain, and for a wide source whose target macro is undefined.
DrawChunk::Fill WideFillOf(DrawSource source) {
    switch (source) {
    case DrawSource::WideAvx2:
#if defined(POOLWISE_AVX2_TARGET)
        return fillAvx2;
#else
        return nullptr;
#endif
    case DrawSource::WideAvx512:
#if defined(POOLWISE_AVX512_TARGET)
        return fillAvx512;
#else
        return nullptr;
#endif
    case DrawSource::WideAnyProcessor:
        return fillAnyProcessor;
    case DrawSource::Plain:
        break;
    }
    return nullptr;
}

} // namespace poolwise

namespace poolwise {

// Keeps the same cases as WideFillOf, so for a given source both return a function or both return
// null.
DrawLengthsFunction WideLengthsOf(DrawSource source) {
    switch (source) {
    case DrawSource::WideAvx2:
#if defined(POOLWISE_AVX2_TARGET)
        return lengthsAvx2;
#else
        return nullptr;
#endif
    case DrawSource::WideAvx512:
#if defined(POOLWISE_AVX512_TARGET)
        return lengthsAvx512;
#else
        return nullptr;
#endif
    case DrawSource::WideAnyProcessor:
        return lengthsAnyProcessor;
    case DrawSource::Plain:
        break;
    }
    return nullptr;
}

} // namespace poolwise

#pragma once
// Where a run's draws come from: the plain generator one value at a time, or
// the wide path, chunks of candidates and draw lengths made eight lanes at a
// time (DrawStream.h), built for AVX2, for AVX-512 (its lane work; the walk is
// AVX2's) and, so that its logic runs anywhere, for any processor. All make
// the same draws from the same values; RunWeeks takes the wide path built for
// the widest of AVX-512 and AVX2 that the processor has, else the plain
// generator. A source the processor cannot run runs as Plain.

namespace poolwise {

enum class DrawSource { Plain, WideAvx2, WideAvx512, WideAnyProcessor };
inline constexpr DrawSource DrawSources[] = {DrawSource::Plain, DrawSource::WideAvx2,
                                             DrawSource::WideAvx512, DrawSource::WideAnyProcessor};

} // namespace poolwise

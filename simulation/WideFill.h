#pragma once
// The wide path's lane work (DrawChunk::fill) built for each instruction set.

#include "simulation/DrawChunk.h"
#include "simulation/DrawSource.h"

#include <cstddef>
#include <cstdint>

namespace poolwise {

// The chunk filler built for `source`'s instruction set; nullptr for Plain.
// Call it only where CanRun(source).
DrawChunk::Fill WideFillOf(DrawSource source);

// DrawLengthsOf built the same way, so that it can be checked on its own.
using DrawLengthsFunction = void (*)(const std::uint8_t* numbers, std::uint8_t* lengths,
                                     std::size_t count);
DrawLengthsFunction WideLengthsOf(DrawSource source);

} // namespace poolwise

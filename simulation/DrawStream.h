#pragma once
// The draws of a run, read by hopping through the draw lengths of a
// DrawChunk: a draw starts at the current position, its length says where the
// next one starts, so the serial part of a draw is one byte load and an add;
// its main numbers are the bits of its candidates, or-ed on the way. A draw that needs
// ten candidates or more (length 0, about one in sixty) is drawn one
// candidate at a time from the chunk's candidates, or, where it runs past
// them, by a plain generator set to the state at its position. The bonus is
// only asked for after five matches, so it is worked out again from the
// generator then. The draws, and the values they take, are exactly those of
// DrawNumbers on SimRandom.

#include "simulation/DrawChunk.h"
#include "simulation/DrawNumbers.h"
#include "simulation/SimRandom.h"

#include <cstddef>
#include <cstdint>

namespace poolwise {

class DrawStream {
public:
    // The draws that follow `state`, from `chunk`, made from that state too
    // (the caller keeps the chunk, so that the stream itself lives in
    // registers).
    DrawStream(std::uint64_t state, DrawChunk& chunk)
        : chunk_(&chunk), numbers_(chunk.numbers()), bits_(chunk.bits()), lengths_(chunk.lengths()),
          chunkState_(state) {}

    // How many generator values the draws so far have taken.
    std::uint64_t consumed() const { return chunkStart_ + at_; }

    // The next draw's six main numbers.
    __attribute__((always_inline)) NumberMask Next() {
        // Past the chunk's positions the lengths read 0, so that one test
        // finds both the chunk's end and a long draw.
        std::size_t length = lengths_[at_];
        if (length == 0) [[unlikely]] {
            if (at_ >= DrawChunk::Size) {
                nextChunk();
                length = lengths_[at_];
            }
            if (length == 0) {
                return nextSlowly();
            }
        }
        // The first length - 1 candidates, the last being the bonus: six
        // always, and the two before the bonus, which are the seventh and
        // eighth when the draw is that long and among the six when not (a
        // repeat changes nothing).
        const NumberMask* bit = bits_ + at_;
        const NumberMask mains =
            bit[0] | bit[1] | bit[2] | bit[3] | bit[4] | bit[5] | bit[length - 3] | bit[length - 2];
        at_ += length;
        return mains;
    }

    // The last draw's bonus number, as a bit: its last value's candidate.
    // Worked out again from the generator, as it is seldom needed.
    NumberMask LastBonus() const {
        const std::uint32_t value = SimRandom::ValueOf(SimRandom::Advance(chunkState_, at_));
        return NumberMask{1} << (value % HighestNumber);
    }

    struct Slow {
        NumberMask mains = 0;
        std::size_t taken = 0; // values the draw takes; 0: more than there are
    };
    // The draw that starts at numbers[0], each a candidate 0 to 48, when it
    // ends within `count` of them. By value in and out, so that the stream's
    // own state never needs an address.
    __attribute__((noinline)) static Slow DrawFromCandidates(const std::uint8_t* numbers,
                                                             std::size_t count) {
        NumberMask drawn = 0;
        int different = 0;
        for (std::size_t k = 0; k < count; ++k) {
            const NumberMask bit = NumberMask{1} << numbers[k];
            if (drawn & bit) {
                continue;
            }
            if (++different == NumbersPerLine + 1) {
                return {drawn, k + 1};
            }
            drawn |= bit;
        }
        return {};
    }

private:
    static constexpr SimRandom::Jump ChunkJump = SimRandom::JumpOf(DrawChunk::Size);

    // Inlined like Next, at every optimisation level: a member function left
    // out of line takes the stream's address, and the position then goes
    // through memory on every draw.
    //
    // A slow draw may end chunks past the current one.
    __attribute__((always_inline)) void nextChunk() {
        do {
            chunk_->next();
            chunkStart_ += DrawChunk::Size;
            chunkState_ = ChunkJump(chunkState_);
            at_ -= DrawChunk::Size;
        } while (at_ >= DrawChunk::Size);
    }

    // A draw of ten candidates or more, from the chunk's candidates while
    // they last, or else from the generator.
    __attribute__((always_inline)) NumberMask nextSlowly() {
        Slow slow = DrawFromCandidates(numbers_ + at_, DrawChunk::Size + DrawChunk::Carry - at_);
        if (slow.taken == 0) [[unlikely]] {
            slow = drawFromState(SimRandom::Advance(chunkState_, at_));
        }
        at_ += slow.taken;
        if (at_ >= DrawChunk::Size) {
            nextChunk(); // it may have run far past the lengths' end
        }
        return slow.mains;
    }

    __attribute__((noinline)) static Slow drawFromState(std::uint64_t state) {
        CountedSimRandom counted;
        counted.random.setState(state);
        const DrawnMasks drawn = DrawWith(counted, [](std::size_t, std::uint32_t) {});
        return {drawn.mains, static_cast<std::size_t>(counted.taken)};
    }

    DrawChunk* chunk_;
    const std::uint8_t* numbers_;
    const NumberMask* bits_;
    const std::uint8_t* lengths_;
    std::uint64_t chunkState_;     // the state before the chunk's first candidate
    std::uint64_t chunkStart_ = 0; // values taken before the chunk
    std::size_t at_ = 0;           // the next draw's position in the chunk
};

} // namespace poolwise

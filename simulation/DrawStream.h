#pragma once
// The draws of a run, read from a ring of candidates that the block generator
// keeps filled ahead of the reader. A draw takes the candidates from where the
// last one stopped until seven different numbers have come up: the first six
// are the main numbers, the seventh the bonus, and a candidate that repeats a
// number of the draw is passed over. Two draws in three need exactly seven
// candidates and nearly all the others eight or nine, so a draw is read from
// the next nine candidates without a branch; the few that need ten or more
// take the slow road, one candidate at a time. The draws, and the values they
// take, are exactly those of DrawNumbers on SimRandom.

#include "simulation/DrawNumbers.h"
#include "simulation/SimRandomBlock.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace poolwise {

#define POOLWISE_HOT __attribute__((always_inline)) inline

class DrawStream {
    static constexpr std::size_t Lanes = SimRandomBlock::Lanes;
    static constexpr std::uint64_t RingSize = 1024; // a power of two, a multiple of Lanes
    static constexpr std::uint64_t RingMask = RingSize - 1;
    static constexpr std::uint64_t Window = 9; // candidates a draw reads at once
    // The ring's first slots are written again after its end, so that a
    // window read near the end does not wrap.
    static constexpr std::uint64_t Mirror = 2 * Lanes;
    // Written values the reader has not reached yet must not be overwritten.
    static constexpr std::uint64_t Lead = RingSize - Lanes;
    static_assert(Mirror >= Window && Lead >= 2 * Window);

public:
    // Room for the ring, its mirror and two chunks that go nowhere.
    static constexpr std::size_t StorageSize = RingSize + Mirror + 2 * Lanes;

    struct Draw {
        NumberMask mains = 0; // the six main numbers
        NumberMask bonus = 0; // the bonus number's bit
    };

    // The draws that follow `state`, with a ring kept in `storage` (the
    // caller keeps it, so that the stream itself lives in registers).
    DrawStream(std::uint64_t state, std::vector<NumberMask>& storage) : block_(state) {
        storage.resize(StorageSize);
        ring_ = storage.data();
        spare_ = ring_ + RingSize + Mirror;
        while (written_ < Lead) {
            produce();
        }
    }

    // How many generator values the draws so far have taken.
    std::uint64_t consumed() const { return read_; }

    POOLWISE_HOT Draw Next() {
        produce();
        const NumberMask* c = ring_ + (read_ & RingMask);
        const NumberMask c6 = c[6], c7 = c[7], c8 = c[8];
        // Everything the draw can be, side by side: o<n> holds the numbers of
        // the first n + 1 candidates. The pairs are kept apart so that the
        // compiler does not turn the tree back into one long chain.
        const NumberMask o3 = pinned(c[0] | c[1]) | pinned(c[2] | c[3]);
        const NumberMask o45 = pinned(c[4] | c[5]);
        const NumberMask o46 = pinned(o45 | c6);
        const NumberMask o78 = pinned(c7 | c8);
        const NumberMask o5 = o3 | o45;
        const NumberMask o6 = o3 | o46;
        const NumberMask o7 = o3 | (o46 | c7);
        const NumberMask o8 = o3 | (o46 | o78);
        // The draw goes on past the seventh, eighth, ninth candidate.
        const std::uint64_t past7 = __builtin_popcountll(o6) < 7;
        const std::uint64_t past8 = __builtin_popcountll(o7) < 7;
        const std::uint64_t past9 = __builtin_popcountll(o8) < 7;
        if (past9 | (written_ - read_ < Window)) [[unlikely]] {
            // On a copy, so that the stream's own state never needs an address.
            DrawStream copy = *this;
            const Draw draw = copy.nextSlowly();
            *this = copy;
            return draw;
        }
        read_ += 7 + past7 + past8;
        return {pick(past8, o7, pick(past7, o6, o5)), pick(past8, c8, pick(past7, c7, c6))};
    }

private:
    static POOLWISE_HOT NumberMask pinned(NumberMask value) {
        __asm__("" : "+r"(value));
        return value;
    }

    // `when` ? a : b, without a branch: which one is taken is a coin toss.
    static POOLWISE_HOT NumberMask pick(std::uint64_t when, NumberMask a, NumberMask b) {
        return b ^ ((a ^ b) & (0 - when));
    }

    // The generator's next Lanes values into the ring, when there is room.
    POOLWISE_HOT void produce() {
        const bool room = written_ - read_ <= Lead;
        const std::uint64_t slot = written_ & RingMask;
        NumberMask* target = room ? ring_ + slot : spare_;
        NumberMask* mirror = (room && slot < Mirror) ? ring_ + RingSize + slot : spare_ + Lanes;
        block_.candidateBits(target);
        __builtin_memcpy(mirror, target, Lanes * sizeof(NumberMask));
        block_.stepIf(room);
        written_ += room ? Lanes : 0;
    }

    __attribute__((noinline)) Draw nextSlowly() {
        NumberMask drawn = 0;
        int mains = 0;
        for (;;) {
            while (written_ == read_) {
                produce();
            }
            const NumberMask bit = ring_[read_ & RingMask];
            ++read_;
            if (drawn & bit) {
                continue; // a repeat
            }
            if (mains < NumbersPerLine) {
                drawn |= bit;
                ++mains;
                continue;
            }
            while (written_ - read_ < Window) {
                produce();
            }
            return {drawn, bit};
        }
    }

    NumberMask* ring_ = nullptr;
    NumberMask* spare_ = nullptr;
    SimRandomBlock block_;
    std::uint64_t written_ = 0;
    std::uint64_t read_ = 0;
};

#undef POOLWISE_HOT

} // namespace poolwise

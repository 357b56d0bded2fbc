// The quick run's draws: the draw words, the chunks they are made in and the
// stream that hops through them, each against DrawWith one draw at a time.
#include "simulation/DrawChunk.h"
#include "simulation/DrawNumbers.h"
#include "simulation/DrawStream.h"
#include "simulation/DrawWords.h"
#include "simulation/SimRandom.h"
#include "simulation/WideVectors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#if defined(POOLWISE_WIDE_TARGET)

namespace poolwise {
namespace {

class QuickDraws : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HasWideVectors()) {
            GTEST_SKIP() << "this processor lacks the wide vectors";
        }
    }
};

// A draw as DrawWith makes it from a row of candidate bits.
struct Expected {
    NumberMask mains = 0;
    NumberMask bonus = 0;
    std::size_t taken = 0; // 0: it runs past the row's end
};

Expected drawFrom(const std::vector<NumberMask>& bits, std::size_t from) {
    struct Row {
        const std::vector<NumberMask>* bits;
        std::size_t at;
        std::size_t taken = 0;
        bool pastEnd = false;
        std::uint32_t Next() {
            ++taken;
            if (at >= bits->size()) {
                pastEnd = true;
                return static_cast<std::uint32_t>(taken); // ends the draw all the same
            }
            return static_cast<std::uint32_t>(__builtin_ctzll((*bits)[at++]));
        }
    } row{&bits, from};
    const DrawnMasks drawn = DrawWith(row, [](std::size_t, std::uint32_t) {});
    if (row.pastEnd) {
        return {};
    }
    return {drawn.mains, NumberMask{1} << drawn.bonus, row.taken};
}

std::vector<NumberMask> randomBits(std::size_t count, std::uint32_t numbers, std::mt19937& pick) {
    std::uniform_int_distribution<std::uint32_t> number(0, numbers - 1);
    std::vector<NumberMask> bits(count);
    for (NumberMask& bit : bits) {
        bit = NumberMask{1} << number(pick);
    }
    return bits;
}

// Checks every word against the draw starting at its position; counts
// the draws of each length, 10 standing for ten or more.
void expectWordsOf(const std::vector<NumberMask>& bits, const DrawWord* words, std::size_t count,
                   std::vector<int>* lengths = nullptr) {
    for (std::size_t p = 0; p < count; ++p) {
        const Expected expected = drawFrom(bits, p);
        ASSERT_NE(expected.taken, 0u) << "the row is too short at " << p;
        if (expected.taken <= DrawWordReach) {
            ASSERT_EQ(words[p] & DrawWordMains, expected.mains) << "position " << p;
            ASSERT_EQ(DrawWordNext(words[p]), p + expected.taken) << "position " << p;
        } else {
            ASSERT_EQ(words[p], 0u) << "position " << p << " takes " << expected.taken;
        }
        if (lengths) {
            ++(*lengths)[std::min<std::size_t>(expected.taken, 10)];
        }
    }
}

TEST_F(QuickDraws, EveryPositionsWordIsTheDrawStartingThere) {
    std::mt19937 pick(1507);
    // All 49 numbers, and a few only, so that every length turns up often.
    for (std::uint32_t numbers : {49u, 12u, 9u, 8u}) {
        SCOPED_TRACE(numbers);
        constexpr std::size_t Count = 4096;
        const std::vector<NumberMask> bits = randomBits(Count + 64, numbers, pick);
        std::vector<DrawWord> words(Count);
        DrawWordsOf(bits.data(), words.data(), Count);
        std::vector<int> lengths(11);
        expectWordsOf(bits, words.data(), Count, &lengths);
        if (numbers == 12) {
            for (int length = 7; length <= 10; ++length) {
                EXPECT_GT(lengths[static_cast<std::size_t>(length)], 50) << length;
            }
        }
    }
}

// Value i of a run from `state`, as a candidate bit.
NumberMask candidateAt(std::uint64_t state, std::uint64_t i) {
    return NumberMask{1} << (SimRandom::ValueOf(SimRandom::Advance(state, i + 1)) % 49);
}

TEST_F(QuickDraws, ChunksHoldTheGeneratorsCandidatesAndTheirWordsAcrossChunkEdges) {
    for (std::uint32_t seed : {0u, 1u, 0x7FFFFFFFu, 0xFFFFFFFFu, 3141592653u}) {
        SimRandom plain;
        plain.Seed(seed);
        const std::uint64_t start = plain.state();
        DrawChunk chunk(start);
        for (std::uint64_t k = 0; k < 4; ++k) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << " chunk " << k);
            std::vector<NumberMask> expected(DrawChunk::Size + DrawChunk::Carry + 16);
            for (std::size_t i = 0; i < expected.size(); ++i) {
                expected[i] = candidateAt(start, k * DrawChunk::Size + i);
            }
            for (std::size_t i = 0; i < DrawChunk::Size + DrawChunk::Carry; ++i) {
                ASSERT_EQ(chunk.candidates()[i], expected[i]) << "candidate " << i;
            }
            expectWordsOf(expected, chunk.words(), DrawChunk::Size);
            chunk.next();
        }
    }
}

// A run's draws from DrawStream against DrawWith on the plain generator,
// value by value: main numbers, bonus and values taken.
struct Edges {
    int fastAcross = 0; // a draw of nine or fewer that ends in the next chunk
    int slowAcross = 0; // ten or more that ends in the next chunk's first eight
    int slowPast = 0;   // ten or more that ends further on
};

void expectStreamAsPlain(std::uint32_t seed, int draws, Edges* edges = nullptr) {
    CountedSimRandom plain;
    plain.random.Seed(seed);
    const std::uint64_t start = plain.random.state();
    DrawChunk chunk(start);
    DrawStream stream(start, chunk);
    for (int draw = 0; draw < draws; ++draw) {
        const std::uint64_t at = plain.taken;
        const DrawnMasks expected = DrawWith(plain, [](std::size_t, std::uint32_t) {});
        const std::uint64_t taken = plain.taken - at;
        ASSERT_EQ(stream.Next(), expected.mains) << "seed " << seed << " draw " << draw;
        ASSERT_EQ(stream.LastBonus(), NumberMask{1} << expected.bonus)
            << "seed " << seed << " draw " << draw;
        ASSERT_EQ(stream.consumed(), at + taken) << "seed " << seed << " draw " << draw;
        if (edges) {
            const std::uint64_t offset = at % DrawChunk::Size;
            const std::uint64_t end = offset + taken;
            if (end > DrawChunk::Size + DrawChunk::Carry && taken > DrawWordReach) {
                ++edges->slowPast;
            } else if (end > DrawChunk::Size && taken > DrawWordReach) {
                ++edges->slowAcross;
            } else if (end > DrawChunk::Size) {
                ++edges->fastAcross;
            }
        }
    }
    EXPECT_EQ(SimRandom::Advance(start, stream.consumed()), plain.random.state())
        << "seed " << seed;
}

TEST_F(QuickDraws, StreamDrawsAsDrawNumbersDoesAndTakesAsManyValues) {
    std::vector<std::uint32_t> seeds{0u, 1u, 0x7FFFFFFFu, 0xFFFFFFFFu, 1718000000u};
    std::mt19937 pick(15);
    for (int i = 0; i < 6; ++i) {
        seeds.push_back(static_cast<std::uint32_t>(pick()));
    }
    // Enough draws to pass many chunk edges and meet long draws.
    for (std::uint32_t seed : seeds) {
        expectStreamAsPlain(seed, 20000);
    }
}

TEST_F(QuickDraws, StreamDrawsAtChunkEdgesExactlyWhereverTheyEnd) {
    // Runs long enough to meet draws of ten or more that cross a chunk's end,
    // some so near it that the chunk's candidates run out.
    Edges edges;
    for (std::uint32_t seed = 100; seed < 110; ++seed) {
        expectStreamAsPlain(seed, 30000, &edges);
    }
    EXPECT_GE(edges.fastAcross, 1000);
    EXPECT_GE(edges.slowAcross, 5);
    EXPECT_GE(edges.slowPast, 5);
}

TEST_F(QuickDraws, ASlowDrawFromCandidatesEndsWhereDrawWithDoesOrSaysItRanOut) {
    std::mt19937 pick(77);
    int seen = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        const std::vector<NumberMask> bits = randomBits(24, 9, pick);
        const Expected expected = drawFrom(bits, 0);
        if (expected.taken == 0) {
            continue;
        }
        ++seen;
        const DrawStream::Slow all = DrawStream::DrawFromCandidates(bits.data(), bits.size());
        EXPECT_EQ(all.mains, expected.mains);
        EXPECT_EQ(all.taken, expected.taken);
        const DrawStream::Slow exact = DrawStream::DrawFromCandidates(bits.data(), expected.taken);
        EXPECT_EQ(exact.taken, expected.taken);
        const DrawStream::Slow shortOne =
            DrawStream::DrawFromCandidates(bits.data(), expected.taken - 1);
        EXPECT_EQ(shortOne.taken, 0u);
    }
    EXPECT_GT(seen, 1000);
}

} // namespace
} // namespace poolwise

#endif

// The wide path's draws: the draw lengths, the chunks they are made in and
// the stream that hops through them, each against DrawWith one draw at a
// time, for every instruction set the wide path is built for. One this
// processor cannot run skips, by name.
#include "simulation/DrawChunk.h"
#include "simulation/DrawLengths.h"
#include "simulation/DrawNumbers.h"
#include "simulation/DrawStream.h"
#include "simulation/SimRandom.h"
#include "simulation/SimulationRun.h"
#include "simulation/WideFill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace poolwise {
namespace {

class WidePath : public ::testing::TestWithParam<DrawSource> {
protected:
    void SetUp() override {
        if (!CanRun(GetParam())) {
            GTEST_SKIP() << DrawSourceName(GetParam()) << ": this processor cannot run it";
        }
        fill = WideFillOf(GetParam());
        lengthsOf = WideLengthsOf(GetParam());
        ASSERT_NE(fill, nullptr);
        ASSERT_NE(lengthsOf, nullptr);
    }
    DrawChunk::Fill fill = nullptr;
    DrawLengthsFunction lengthsOf = nullptr;
};

// A draw as DrawWith makes it from a row of candidates.
struct Expected {
    NumberMask mains = 0;
    NumberMask bonus = 0;
    std::size_t taken = 0; // 0: it runs past the row's end
};

Expected drawFrom(const std::vector<std::uint8_t>& numbers, std::size_t from) {
    struct Row {
        const std::vector<std::uint8_t>* numbers;
        std::size_t at;
        std::size_t taken = 0;
        bool pastEnd = false;
        std::uint32_t Next() {
            ++taken;
            if (at >= numbers->size()) {
                pastEnd = true;
                return static_cast<std::uint32_t>(taken); // ends the draw all the same
            }
            return (*numbers)[at++];
        }
    } row{&numbers, from};
    const DrawnMasks drawn = DrawWith(row, [](std::size_t, std::uint32_t) {});
    if (row.pastEnd) {
        return {};
    }
    return {drawn.mains, NumberMask{1} << drawn.bonus, row.taken};
}

std::vector<std::uint8_t> randomNumbers(std::size_t count, std::uint32_t numbers,
                                        std::mt19937& pick) {
    std::uniform_int_distribution<std::uint32_t> number(0, numbers - 1);
    std::vector<std::uint8_t> row(count);
    for (std::uint8_t& n : row) {
        n = static_cast<std::uint8_t>(number(pick));
    }
    return row;
}

// Checks every length against the draw starting at its position; counts the
// draws of each length, 10 standing for ten or more.
void expectLengthsOf(const std::vector<std::uint8_t>& numbers, const std::uint8_t* lengths,
                     std::size_t count, std::vector<int>* seen = nullptr) {
    for (std::size_t p = 0; p < count; ++p) {
        const Expected expected = drawFrom(numbers, p);
        ASSERT_NE(expected.taken, 0u) << "the row is too short at " << p;
        if (expected.taken <= DrawLengthReach) {
            ASSERT_EQ(lengths[p], expected.taken) << "position " << p;
        } else {
            ASSERT_EQ(lengths[p], 0u) << "position " << p << " takes " << expected.taken;
        }
        if (seen) {
            ++(*seen)[std::min<std::size_t>(expected.taken, 10)];
        }
    }
}

TEST_P(WidePath, EveryPositionsLengthIsTheDrawStartingThere) {
    std::mt19937 pick(1507);
    // All 49 numbers, and a few only, so that every length turns up often.
    for (std::uint32_t numbers : {49u, 12u, 9u, 8u}) {
        SCOPED_TRACE(numbers);
        constexpr std::size_t Count = 4096;
        const std::vector<std::uint8_t> row = randomNumbers(Count + 64, numbers, pick);
        std::vector<std::uint8_t> lengths(Count);
        lengthsOf(row.data(), lengths.data(), Count);
        std::vector<int> seen(11);
        expectLengthsOf(row, lengths.data(), Count, &seen);
        if (numbers == 12) {
            for (int length = 7; length <= 10; ++length) {
                EXPECT_GT(seen[static_cast<std::size_t>(length)], 50) << length;
            }
        }
    }
}

// Value i of a run from `state`, as a candidate.
std::uint8_t candidateAt(std::uint64_t state, std::uint64_t i) {
    return static_cast<std::uint8_t>(SimRandom::ValueOf(SimRandom::Advance(state, i + 1)) % 49);
}

TEST_P(WidePath, ChunksHoldTheGeneratorsCandidatesAndTheirLengthsAcrossChunkEdges) {
    for (std::uint32_t seed : {0u, 1u, 0x7FFFFFFFu, 0xFFFFFFFFu, 3141592653u}) {
        SimRandom plain;
        plain.Seed(seed);
        const std::uint64_t start = plain.state();
        DrawChunk chunk(start, fill);
        for (std::uint64_t k = 0; k < 4; ++k) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << " chunk " << k);
            std::vector<std::uint8_t> expected(DrawChunk::Size + DrawChunk::Carry + 16);
            for (std::size_t i = 0; i < expected.size(); ++i) {
                expected[i] = candidateAt(start, k * DrawChunk::Size + i);
            }
            for (std::size_t i = 0; i < DrawChunk::Size + DrawChunk::Carry; ++i) {
                ASSERT_EQ(chunk.numbers()[i], expected[i]) << "candidate " << i;
            }
            expectLengthsOf(expected, chunk.lengths(), DrawChunk::Size);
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

void expectStreamAsPlain(DrawChunk::Fill fill, std::uint32_t seed, int draws,
                         Edges* edges = nullptr) {
    CountedSimRandom plain;
    plain.random.Seed(seed);
    const std::uint64_t start = plain.random.state();
    DrawChunk chunk(start, fill);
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
            if (end > DrawChunk::Size + DrawChunk::Carry && taken > DrawLengthReach) {
                ++edges->slowPast;
            } else if (end > DrawChunk::Size && taken > DrawLengthReach) {
                ++edges->slowAcross;
            } else if (end > DrawChunk::Size) {
                ++edges->fastAcross;
            }
        }
    }
    EXPECT_EQ(SimRandom::Advance(start, stream.consumed()), plain.random.state())
        << "seed " << seed;
}

TEST_P(WidePath, StreamDrawsAsDrawNumbersDoesAndTakesAsManyValues) {
    std::vector<std::uint32_t> seeds{0u, 1u, 0x7FFFFFFFu, 0xFFFFFFFFu, 1718000000u};
    std::mt19937 pick(15);
    for (int i = 0; i < 6; ++i) {
        seeds.push_back(static_cast<std::uint32_t>(pick()));
    }
    // Enough draws to pass many chunk edges and meet long draws.
    for (std::uint32_t seed : seeds) {
        expectStreamAsPlain(fill, seed, 20000);
    }
}

TEST_P(WidePath, StreamDrawsAtChunkEdgesExactlyWhereverTheyEnd) {
    // Runs long enough to meet draws of ten or more that cross a chunk's end,
    // some so near it that the chunk's candidates run out.
    Edges edges;
    for (std::uint32_t seed = 100; seed < 110; ++seed) {
        expectStreamAsPlain(fill, seed, 30000, &edges);
    }
    EXPECT_GE(edges.fastAcross, 1000);
    EXPECT_GE(edges.slowAcross, 5);
    EXPECT_GE(edges.slowPast, 5);
}

INSTANTIATE_TEST_SUITE_P(EachInstructionSet, WidePath,
                         ::testing::Values(DrawSource::WideAvx2, DrawSource::WideAvx512,
                                           DrawSource::WideAnyProcessor),
                         [](const ::testing::TestParamInfo<DrawSource>& source) {
                             return std::string(DrawSourceName(source.param));
                         });

TEST(WidePathSlowDraw, FromCandidatesEndsWhereDrawWithDoesOrSaysItRanOut) {
    std::mt19937 pick(77);
    int seen = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        const std::vector<std::uint8_t> row = randomNumbers(24, 9, pick);
        const Expected expected = drawFrom(row, 0);
        if (expected.taken == 0) {
            continue;
        }
        ++seen;
        const DrawStream::Slow all = DrawStream::DrawFromCandidates(row.data(), row.size());
        EXPECT_EQ(all.mains, expected.mains);
        EXPECT_EQ(all.taken, expected.taken);
        const DrawStream::Slow exact = DrawStream::DrawFromCandidates(row.data(), expected.taken);
        EXPECT_EQ(exact.taken, expected.taken);
        const DrawStream::Slow shortOne =
            DrawStream::DrawFromCandidates(row.data(), expected.taken - 1);
        EXPECT_EQ(shortOne.taken, 0u);
    }
    EXPECT_GT(seen, 1000);
}

} // namespace
} // namespace poolwise

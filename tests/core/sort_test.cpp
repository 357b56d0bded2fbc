/*
 * Checks sorting by surname from the bottom up: first the key made from a name, then the
 * comparison of two keys, then logic.Sort() on a whole syndicate. Sort moves the names in ui.tabs
 * and the rows of state.MemberNumbers together, so the tests compare both against the order before
 * sorting. The later tests cover what Sort leaves behind: the selection, the member count, the
 * boxes, the status text and the Dirty flag.
 */
#include "MainFixture.h"
#include "syndicate/SurnameSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace poolwise {
namespace {

struct KeyCase {
    const char* name;
    std::string key;
};

// Spaces and control bytes are trimmed before the last space is looked for, or a name with a
// trailing space would give an empty key. " Bob  Adams " becomes "Bob  Adams", and the part after
// its last space gives "adams". Accented letters are single bytes, lowered as in Windows-1252:
// \xC9 becomes \xE9 and \x8A becomes \x9A.
TEST(SurnameKey, IsTheLowerCasedWordAfterTheLastSpace) {
    // clang-format off
    const KeyCase cases[] = {
        {"Tom Brown",                   "brown"},
        {" Bob  Adams ",                "adams"},
        {"anna smith",                  "smith"},
        {"Ruth",                        "ruth"},
        {"Smith, John",                 "john"},
        {"van der Berg",                "berg"},
        {"\tJo\x01 KING\r\n",           "king"},                 // controls trimmed at both ends
        {"Ann\tLee",                    "ann\tlee"},             // only the space byte separates words
        {"Eve \xC9" "COLE",             "\xE9" "cole"},          // accented capitals lowered too
        {"Zo\xEB \x8A" "AFR\xC1" "NEK", "\x9A" "afr\xE1" "nek"},
        {"Al \xD7 Bo",                  "bo"},                   // the multiplication sign has no case
        {"",                            ""},
        {"  \t \x1F ",                  ""},
    };
    // clang-format on
    for (const KeyCase& c : cases) {
        EXPECT_EQ(SurnameKey(c.name), c.key) << "name: " << c.name;
    }
}

TEST(SurnameKeyAfter, ComparesUnsignedBytesWithShorterPrefixFirst) {
    // As an unsigned byte \xE9 is 233 and comes after z, which is 122. Compared as signed char it
    // would be negative and come first.
    EXPECT_TRUE(SurnameKeyAfter("\xE9"
                                "cole",
                                "zulu")); // accented letters after z
    EXPECT_FALSE(SurnameKeyAfter("zulu", "\xE9"
                                         "cole"));
    EXPECT_TRUE(SurnameKeyAfter("smithers", "smith"));
    EXPECT_FALSE(SurnameKeyAfter("smith", "smithers"));
    EXPECT_TRUE(SurnameKeyAfter("a", ""));
    EXPECT_FALSE(SurnameKeyAfter("", "a"));
    EXPECT_TRUE(SurnameKeyAfter("a", "2"));
    // Equal keys are not "after" each other in either order; members who share a surname rely on
    // this to keep their places.
    EXPECT_FALSE(SurnameKeyAfter("smith", "smith"));
}

using testing::MainFixture;

struct OrderCase {
    const char* what;
    std::vector<std::string> names;
    std::vector<int> order; // the members' first positions, in their sorted order
};

using SortOrder = MainFixture;

// In the first case the keys are brown, smith and adams, so the members from positions 2, 0 and 1
// end up in that order. Names are compared afterwards with their spaces and capitals, because only
// the key is trimmed and lowered.
TEST_F(SortOrder, PutsMembersInSurnameOrderWithTheirNumbers) {
    // clang-format off
    const OrderCase cases[] = {
        {"case and spaces do not count",                          {"Tom Brown", "anna smith", " Bob  Adams "},     {2, 0, 1}},
        {"a one-word name is its own key",                        {"Tom Smith", "Ruth", "Al Quinn"},               {2, 1, 0}},
        {"comma and space: sorted under the last word",           {"Kim Kelly", "Smith, John"},                    {1, 0}},
        {"particles: sorted under the last word",                 {"Al Bird", "van der Berg"},                     {1, 0}},
        {"a tab does not separate words",                         {"Bo Bell", "Ann\tLee"},                         {1, 0}},
        {"accented letters after z, by their lower-case form",    {"Cy \xC9" "clair", "Di \xE9" "be", "Zed Zulu"}, {2, 1, 0}},
        {"empty names first, in their order",                     {"Al Able", "", "  \t "},                        {1, 2, 0}},
        {"same surname keeps its order",                          {"Zoe Smith", "Amy Smith", "Bob Jones"},         {2, 0, 1}},
        {"digits before letters, a prefix before the longer key", {"Al Smithers", "Bo Smith", "Team 2"},           {2, 1, 0}},
        {"already in order",                                      {"Al Able", "Bo Bell", "Cy Carr"},               {0, 1, 2}},
    };
    // clang-format on
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so the state left by the previous case is dropped before
        // new members are given.
        state = MainState{};
        givenMembers(c.names);
        logic.Sort();
        // Stops the test on a wrong count, since the loop below indexes ui.tabs by position.
        ASSERT_EQ(ui.tabs.size(), c.names.size());
        for (std::size_t at = 0; at < c.order.size(); ++at) {
            const int member = c.order[at];
            EXPECT_EQ(ui.tabs[at], c.names[static_cast<std::size_t>(member)]) << "position " << at;
            EXPECT_EQ(state.MemberNumbers[at], memberRow(member)) << "position " << at;
        }
    }
}

TEST_F(SortOrder, LeavesTheRowsBeyondTheMembersAlone) {
    givenMembers({"Cy Carr", "Al Able"});
    // Marker rows set after the members are given: row 2 is just past the two members, and row 50
    // is past the last position a full syndicate of fifty uses. A sort that ran over the whole
    // table would move them.
    state.MemberNumbers[2] = {9, 9, 9, 9, 9, 9};
    state.MemberNumbers[50] = {8, 8, 8, 8, 8, 8};
    logic.Sort();
    EXPECT_EQ(state.MemberNumbers[0], memberRow(1));
    EXPECT_EQ(state.MemberNumbers[1], memberRow(0));
    EXPECT_EQ(state.MemberNumbers[2], (NumberRow{9, 9, 9, 9, 9, 9}));
    EXPECT_EQ(state.MemberNumbers[50], (NumberRow{8, 8, 8, 8, 8, 8}));
}

TEST_F(SortOrder, SortsAFullSyndicate) {
    std::vector<std::string> names;
    for (int i = 0; i < MaxMembers; ++i) {
        // The letters run down from z and start again after 26 names, giving "Member z0", "Member
        // y1" and later "Member z26". The list therefore starts far from sorted, and the number
        // keeps each name unique, which the search by name below depends on.
        names.push_back("Member " + std::string(1, static_cast<char>('z' - i % 26)) +
                        std::to_string(i));
    }
    givenMembers(names);
    logic.Sort();
    for (std::size_t at = 1; at < names.size(); ++at) {
        // Checking neighbours is enough: if no key comes after the next one, the whole list is in
        // order.
        EXPECT_FALSE(SurnameKeyAfter(SurnameKey(ui.tabs[at - 1]), SurnameKey(ui.tabs[at])));
    }
    // Every member still holds its own numbers.
    for (std::size_t at = 0; at < names.size(); ++at) {
        const auto first = std::find(names.begin(), names.end(), ui.tabs[at]);
        EXPECT_EQ(state.MemberNumbers[at], memberRow(static_cast<int>(first - names.begin())));
    }
}

using SortCommand = MainFixture;

TEST_F(SortCommand, ShowsTheFirstMemberAfterwards) {
    givenMembers({"Tom Brown", "anna smith", " Bob  Adams "}, {.selected = 1});
    state.MemberCount = 7; // stale from an earlier snapshot
    logic.Sort();
    EXPECT_EQ(ui.selected, 0);
    EXPECT_EQ(state.CurrentMember, 0);
    // The count is taken afresh from the three names, replacing the 7.
    EXPECT_EQ(state.MemberCount, 3);
    // The boxes show the numbers of " Bob  Adams ", who was third before the sort and first after
    // it.
    EXPECT_EQ(ui.boxes, (std::array<std::string, 6>{"13", "14", "15", "16", "17", "18"}));
    EXPECT_EQ(ui.nameBox, " Bob  Adams ");
    EXPECT_EQ(ui.status, "1 of 3 entries.");
    EXPECT_TRUE(ui.statusVisible);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SortCommand, WithOneMemberSelectsItAndCountsIt) {
    givenMembers({"Ruth"});
    state.MemberCount = 0;
    state.CurrentMember = 4; // as an earlier New may leave it
    // The sevens must be overwritten by the member's own numbers and not saved into the row, even
    // though a single member leaves nothing to exchange.
    ui.setBoxes({"7", "7", "7", "7", "7", "7"});
    logic.Sort();
    EXPECT_EQ(ui.tabs, (std::vector<std::string>{"Ruth"}));
    EXPECT_EQ(ui.selected, 0);
    EXPECT_EQ(state.CurrentMember, 0);
    EXPECT_EQ(state.MemberCount, 1);
    EXPECT_EQ(ui.boxes, (std::array<std::string, 6>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(ui.status, "1 of 1 entries.");
    EXPECT_EQ(state.Dirty, 0);
}

// Without members Sort leaves even the stale count and current member as they were, unlike the
// one-member case, which corrects both.
TEST_F(SortCommand, WithNoMembersDoesNothing) {
    state.MemberCount = 5;
    state.CurrentMember = 2;
    state.Dirty = 0;
    ui.setBoxes({"4", "5", "6", "7", "8", "9"});
    logic.Sort();
    EXPECT_TRUE(ui.tabs.empty());
    EXPECT_EQ(ui.selected, -1);
    EXPECT_EQ(state.MemberCount, 5);
    EXPECT_EQ(state.CurrentMember, 2);
    EXPECT_EQ(state.Dirty, 0);
    EXPECT_EQ(ui.boxes, (std::array<std::string, 6>{"4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(ui.status, "No entries");
    EXPECT_FALSE(ui.nameVisible);
}

struct DirtyCase {
    const char* what;
    std::vector<std::string> names;
    std::int32_t before;
    std::int32_t after;
};

TEST_F(SortCommand, MarksTheSyndicateChangedOnlyWhenTheOrderChanged) {
    // A new order sets the flag, but an order that was already right does not clear it: unsaved
    // changes stay marked. Zoe and Amy Smith share the key "smith", so they are not exchanged and
    // the flag stays 0.
    const DirtyCase cases[] = {
        {"new order after a save", {"Cy Carr", "Al Able"}, 0, 1},
        {"new order on unsaved changes", {"Cy Carr", "Al Able"}, 1, 1},
        {"order kept after a save", {"Al Able", "Cy Carr"}, 0, 0},
        {"order kept on unsaved changes", {"Al Able", "Cy Carr"}, 1, 1},
        {"equal surnames are not exchanged", {"Zoe Smith", "Amy Smith"}, 0, 0},
    };
    for (const DirtyCase& c : cases) {
        SCOPED_TRACE(c.what);
        state = MainState{};
        givenMembers(c.names);
        // Set after the members are given, so that the setup cannot decide the starting value.
        state.Dirty = c.before;
        logic.Sort();
        EXPECT_EQ(state.Dirty, c.after);
    }
}

} // namespace
} // namespace poolwise

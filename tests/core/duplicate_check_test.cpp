/*
 * Runs the duplicate search against a fake window and in-memory state, then reads back the return
 * value, the collected messages, the selection and the boxes. The table holds each number one
 * below what its box shows, so the rows set here read one less than the texts expected on screen.
 */
#include "MainFixture.h"

namespace poolwise::testing {
namespace {

class DuplicateCheck : public MainFixture {};

TEST_F(DuplicateCheck, NoMembersNoMessage) {
    EXPECT_EQ(logic.FindDuplicateNumbers(), 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DuplicateCheck, ReportsTheRepeatInTheLowestBoxOfTheFirstMember) {
    givenMembers({"Ann", "Bob", "Cy", "Di"});
    // Stored 4 repeats in boxes 1 and 5, stored 6 in boxes 2 and 4. A forward scan meets the
    // second 6 first, yet the report must name 5, the number in the lowest repeating box.
    state.MemberNumbers[1] = {4, 6, 8, 6, 4, 0}; // 5, 7, 9, 7, 5, 1
    state.MemberNumbers[3] = {2, 2, 3, 4, 5, 6};
    state.Dirty = 0;
    const NumberTable before = state.MemberNumbers;

    EXPECT_EQ(logic.FindDuplicateNumbers(), -1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(
        ui.messages[0].text,
        "Duplicate number (5) found on panel 2 (Bob)\nLet's sort this out before we continue!");
    EXPECT_EQ(ui.messages[0].title, "Whoops!");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(ui.selected, 1);
    EXPECT_EQ(state.CurrentMember, 1);
    EXPECT_EQ(ui.boxes, (std::array<std::string, 6>{"5", "7", "9", "7", "5", "1"}));
    EXPECT_EQ(ui.status, "2 of 4 entries.");
    EXPECT_EQ(state.MemberNumbers, before);
    EXPECT_EQ(state.Dirty, 0);
}

TEST_F(DuplicateCheck, LongAndAccentedNamesAreShownWhole) {
    const std::string name = std::string(60, 'L') + "\xC9lise"; // E acute in Windows-1252
    givenMembers({name});
    state.MemberNumbers[0] = {1, 1, 2, 3, 4, 5};
    logic.FindDuplicateNumbers();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find(std::string(60, 'L') + "\xC3\x89lise)"), std::string::npos);
}

TEST_F(DuplicateCheck, AfterAReportTheFixedNumbersGoIntoThatMemberOnly) {
    givenMembers({"Ann", "Bob"});
    state.MemberNumbers[1] = {3, 3, 4, 5, 6, 7};
    logic.FindDuplicateNumbers();
    // Text 40 is stored as 39, in the row the report selected.
    ui.boxes[1] = "40";
    logic.changed();
    EXPECT_EQ(row(1), (NumberRow{3, 39, 4, 5, 6, 7}));
    EXPECT_EQ(row(0), (NumberRow{0, 1, 2, 3, 4, 5}));
}

} // namespace
} // namespace poolwise::testing

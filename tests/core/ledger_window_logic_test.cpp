// The ledger window's logic against fake controls: draws added and recorded
// from the draw window, payments typed, Delete's question, merges, and the
// members' rows.

#include "draw_check/DrawWindowLogic.h"
#include "ledger/LedgerWindowLogic.h"

#include "core/FakeChangeStore.h"
#include "core/FakeLedgerControls.h"

#include <gtest/gtest.h>

namespace poolwise::testing {
namespace {

// Prizes in whole pounds, indexed by tier: three matches is 0, four is 1, five is 2 and five plus
// the bonus is 3. The ledger keeps pence, so the 10 of tier 0 is recorded as 1000.
const std::array<std::uint32_t, PrizeTiers> Payout{10, 80, 2000, 120000, 1500000};

class LedgerWindowLogicTest : public ::testing::Test {
protected:
    FakeLedgerControls ui;
    FakeChangeStore store;
    LedgerWindowLogic logic{ui};

    // Each test starts from an empty book that can be written to, because a store is given. Ann
    // and Bob have 1 2 3 in common, while Cy shares no number with them, so one draw can give
    // different results.
    void SetUp() override {
        logic.setBook({}, &store);
        logic.setSyndicate({{"Ann", {1, 2, 3, 10, 11, 12}},
                            {"Bob", {1, 2, 3, 4, 20, 21}},
                            {"Cy", {30, 31, 32, 33, 34, 35}}},
                           Payout);
        logic.refresh();
    }

    const LedgerData& data() const { return logic.book()->data(); }

    // 1 2 3 10 11 21 on 2026-03-07 for all three, its bonus not yet known.
    void addDrawWithoutBonus() {
        // The fake answers each request for a draw with the next queued form, so the form has to
        // be queued before AddDraw runs.
        ui.drawForms.push_back(DrawForm{
            "2026-03-07", {1, 2, 3, 10, 11, 21}, 0, {"Ann", "Bob", "Cy"}, {true, true, true}});
        logic.AddDraw();
    }

    MoneyForm payment(const std::string& member, const std::string& amount) {
        return {member, "2026-03-01", amount, "weekly"};
    }
};

TEST_F(LedgerWindowLogicTest, AddDrawChecksTheTickedMembersByTheDrawCheck) {
    DrawForm form;
    form.date = "2026-03-07";
    form.numbers = {1, 2, 3, 4, 5, 6};
    form.bonus = 7;
    form.members = {"Ann", "Bob", "Cy"};
    form.playing = {true, true, false}; // Cy sits this one out
    ui.drawForms.push_back(form);
    logic.AddDraw();

    ASSERT_EQ(ui.drawsProposed.size(), 1U);
    EXPECT_EQ(ui.drawsProposed[0].members, (std::vector<std::string>{"Ann", "Bob", "Cy"}));
    // The window is offered a form with everybody ticked; the unticked Cy comes from the answer
    // and leaves no participant in the draw.
    EXPECT_EQ(ui.drawsProposed[0].playing, (std::vector<bool>{true, true, true}));
    ASSERT_EQ(data().draws.size(), 1U);
    const LedgerDraw& draw = data().draws[0];
    EXPECT_EQ(draw.participants, (std::vector<Participant>{{"Ann", 0, 1000}, {"Bob", 1, 8000}}));
    EXPECT_EQ(draw.stakePerLine, 100);
    ASSERT_EQ(ui.draws.size(), 1U);
    EXPECT_EQ(ui.draws[0].numbers, "1 2 3 4 5 6 + 7");
    EXPECT_EQ(ui.draws[0].players, "2");
    EXPECT_EQ(ui.draws[0].stakes, "£2.00");
    EXPECT_EQ(ui.draws[0].winnings, "£90.00");
    ASSERT_EQ(ui.members.size(), 3U);
    // Ann's three matches win 1000 and Bob's four win 8000. The 9000 shared by the two players
    // gives 4500 each, less a stake of 100: £44.00. Cy did not play, so has neither share nor
    // stake.
    EXPECT_EQ(ui.members[0].balance, "£44.00");
    EXPECT_EQ(ui.members[2].balance, "£0.00");
    EXPECT_EQ(ui.kitty, "Kitty £88.00 = members' balances £88.00 + pence left over from shares "
                        "£0.00");
    EXPECT_TRUE(ui.canUndo);
}

TEST_F(LedgerWindowLogicTest, AddDrawRefusesRepeatedNumbersAndAsksAgain) {
    DrawForm bad;
    bad.date = "2026-03-07";
    bad.numbers = {1, 1, 3, 4, 5, 6};
    bad.members = {"Ann", "Bob", "Cy"};
    bad.playing = {true, true, true};
    ui.drawForms.push_back(bad);
    // An empty answer closes the window; it is needed to end the asking, since a refused form
    // leads to another request.
    ui.drawForms.push_back(std::nullopt);
    logic.AddDraw();
    ASSERT_EQ(ui.messages.size(), 1U);
    EXPECT_NE(ui.messages[0].text.find("different numbers from 1 to 49"), std::string::npos);
    EXPECT_EQ(ui.drawsProposed.size(), 2U);
    EXPECT_EQ(ui.drawsProposed[1].numbers, bad.numbers) << "the typed numbers are kept";
    EXPECT_TRUE(data().draws.empty());
}

TEST_F(LedgerWindowLogicTest, ACheckedDrawIsRecordedOnTheDateAskedAndASecondOnlyWhenConfirmed) {
    CheckedDraw checked;
    checked.drawn = {1, 2, 3, 4, 5, 6};
    checked.bonus = 7;
    // Each result carries the name, the line, the tier and the prize in pounds, so Ann's 10 ends
    // up as 1000 pence.
    checked.members = {{"Ann", {1, 2, 3, 10, 11, 12}, 0, 10}, {"Bob", {}, -1, 0}};
    // Three calls take three dates, but just two answers are queued: the first call finds no draw
    // on that date and asks no question.
    ui.drawDates = {"2026-03-07", "2026-03-07", "2026-03-07"};
    ui.answers = {MessageAnswer::No, MessageAnswer::Yes};

    EXPECT_TRUE(logic.RecordChecked(checked));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(logic.RecordChecked(checked)); // No to the second
    ASSERT_EQ(ui.messages.size(), 1U);
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_NE(ui.messages[0].text.find("A draw on 2026-03-07 is already in the ledger."),
              std::string::npos);
    EXPECT_EQ(data().draws.size(), 1U);
    EXPECT_TRUE(logic.RecordChecked(checked)); // Yes
    EXPECT_EQ(data().draws.size(), 2U);
    EXPECT_EQ(data().draws[0].date, "2026-03-07");
    EXPECT_EQ(data().draws[0].participants[0], (Participant{"Ann", 0, 1000}));
}

TEST_F(LedgerWindowLogicTest, APaymentThatIsNotMoneyIsAskedForAgain) {
    ui.moneyForms = {payment("Ann", "ten"), payment("Ann", "10.50")};
    logic.RecordPayment();
    ASSERT_EQ(ui.messages.size(), 1U);
    EXPECT_EQ(ui.messages[0].text, "\"ten\" is not an amount of money; type one such as 12.50.");
    ASSERT_EQ(data().payments.size(), 1U);
    EXPECT_EQ(data().payments[0].amount, 1050);
    EXPECT_EQ(data().payments[0].note, "weekly");
    ASSERT_EQ(ui.entries.size(), 1U);
    EXPECT_EQ(ui.entries[0].amount, "£10.50");
}

TEST_F(LedgerWindowLogicTest, ABonusFilledInLaterLiftsAFiveToFivePlusBonusAndUndoes) {
    addDrawWithoutBonus(); // Ann five (her sixth is 12), Bob four
    ASSERT_EQ(data().draws.size(), 1U);
    // Ann's 1 2 3 10 11 make five, worth 2000 pounds or 200000 pence. Bob's 1 2 3 21 make four.
    EXPECT_EQ(data().draws[0].participants[0], (Participant{"Ann", 2, 200000}));
    EXPECT_EQ(ui.draws[0].numbers, "1 2 3 10 11 21");

    ui.chosen = {LedgerSelection::Table::Draws, data().draws[0].id, {}, {}};
    // 3 and 0 each bring a message and a new request, hence two messages and three showings of the
    // draw.
    ui.bonuses = {3, 0, 12}; // one of the six, then none, then the bonus
    logic.SetBonus();
    EXPECT_EQ(ui.bonusDrawsShown, std::vector<std::string>(3, "2026-03-07: 1 2 3 10 11 21"));
    ASSERT_EQ(ui.messages.size(), 2U);
    EXPECT_EQ(ui.messages[0].text,
              "The bonus must be a number from 1 to 49 that is not one of the six.");
    const LedgerDraw& draw = data().draws[0];
    EXPECT_EQ(draw.bonus, 12);
    // 12 is the sixth number of Ann's line, so tier 2 becomes tier 3 and 12000000 pence. Bob's
    // line has no 12 and stays at four, and the winnings shown are 120000 + 80 pounds.
    EXPECT_EQ(draw.participants,
              (std::vector<Participant>{{"Ann", 3, 12000000}, {"Bob", 1, 8000}, {"Cy", -1, 0}}));
    EXPECT_EQ(ui.draws[0].numbers, "1 2 3 10 11 21 + 12");
    EXPECT_EQ(ui.draws[0].winnings, "£120,080.00");
    EXPECT_EQ(store.committed, data());

    logic.SetBonus(); // known now: said so, nothing asked
    EXPECT_EQ(ui.messages.back().text, "The bonus of the draw of 2026-03-07 is already known.");
    EXPECT_EQ(ui.bonusDrawsShown.size(), 3U);

    logic.Undo();
    // One Undo takes back the bonus and the raised prize together, and the store gets the earlier
    // state too.
    EXPECT_EQ(data().draws[0].bonus, 0);
    EXPECT_EQ(data().draws[0].participants[0], (Participant{"Ann", 2, 200000}));
    EXPECT_EQ(store.committed, data());
}

TEST_F(LedgerWindowLogicTest, ABonusKeepsTheFiveOfALineNoLongerInTheSyndicate) {
    addDrawWithoutBonus();
    // Ann has since changed her numbers.
    logic.setSyndicate({{"Ann", {1, 2, 3, 40, 41, 42}},
                        {"Bob", {1, 2, 3, 4, 20, 21}},
                        {"Cy", {30, 31, 32, 33, 34, 35}}},
                       Payout);
    ui.chosen = {LedgerSelection::Table::Draws, data().draws[0].id, {}, {}};
    ui.bonuses = {12};
    logic.SetBonus();
    EXPECT_EQ(data().draws[0].bonus, 12);
    EXPECT_EQ(data().draws[0].participants[0], (Participant{"Ann", 2, 200000}));
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().text,
              "The bonus of the draw of 2026-03-07 is recorded. Ann matched five numbers, but "
              "the line is no longer in the syndicate, so the result stays five numbers.");
}

TEST_F(LedgerWindowLogicTest, DeleteAsksFirstAndUndoBringsItBack) {
    ui.moneyForms = {payment("Bob", "5")};
    logic.RecordPayment();
    ui.chosen = {
        LedgerSelection::Table::Entries, data().payments[0].id, EntryRow::Kind::Payment, {}};
    ui.answers = {MessageAnswer::No, MessageAnswer::Yes};
    logic.Delete();
    EXPECT_EQ(data().payments.size(), 1U);
    logic.Delete();
    EXPECT_TRUE(data().payments.empty());
    ASSERT_EQ(ui.messages.size(), 2U);
    EXPECT_EQ(ui.messages[1].text, "Delete this payment from the ledger?");
    logic.Undo();
    EXPECT_EQ(data().payments.size(), 1U);
    EXPECT_EQ(store.committed, data());
}

TEST_F(LedgerWindowLogicTest, AFormerMemberIsShownAndMergedIntoAMember) {
    ui.moneyForms = {payment("Ann", "3")};
    logic.RecordPayment();
    // Ann was renamed Anne in the main window.
    logic.setSyndicate({{"Anne", {}}, {"Bob", {}}, {"Cy", {}}}, Payout);
    logic.refresh();
    ASSERT_EQ(ui.members.size(), 4U);
    EXPECT_EQ(ui.members[3].name, "Ann");
    EXPECT_TRUE(ui.members[3].former);
    EXPECT_FALSE(ui.members[0].former);

    ui.chosen = {LedgerSelection::Table::Members, 0, EntryRow::Kind::Payment, "Bob"};
    logic.MergeInto();
    ASSERT_EQ(ui.messages.size(), 1U) << "only a former member merges";
    // Changing the name in the same selection is enough: Bob is in the syndicate and was refused,
    // while Ann is a former member. The merge gives Anne the £3.00 and Ann's row goes.
    ui.chosen.member = "Ann";
    ui.mergeTargets = {"Anne"};
    logic.MergeInto();
    ASSERT_EQ(ui.members.size(), 3U);
    EXPECT_EQ(ui.members[0].name, "Anne");
    EXPECT_EQ(ui.members[0].paid, "£3.00");
}

TEST_F(LedgerWindowLogicTest, AMemberWhoOwesIsShownOwing) {
    DrawForm form;
    form.date = "2026-03-07";
    // No line holds any of these numbers, so each member has the stake of 100 pence to pay and no
    // share, giving -100. The bonus is left unset and is stored as 0, which shows no "+" part.
    form.numbers = {40, 41, 42, 43, 44, 45};
    form.members = {"Ann", "Bob", "Cy"};
    form.playing = {true, true, true};
    ui.drawForms.push_back(form);
    logic.AddDraw();
    ASSERT_EQ(ui.members.size(), 3U);
    EXPECT_EQ(ui.members[0].balance, "£1.00 owing");
    EXPECT_TRUE(ui.members[0].owing);
    EXPECT_EQ(data().draws[0].bonus, 0);
    EXPECT_EQ(ui.draws[0].numbers, "40 41 42 43 44 45");
}

TEST_F(LedgerWindowLogicTest, AStakeChangeIsASettingForLaterDraws) {
    // The text is read as pounds, so 2.50 becomes 250 pence; "lots" is refused and leaves the 250.
    logic.ChangeSettings("2.50", ShareRule::ToWinner);
    EXPECT_EQ(data().settings, (LedgerSettings{250, ShareRule::ToWinner}));
    EXPECT_EQ(ui.settings, data().settings);
    logic.ChangeSettings("lots", ShareRule::Equal);
    ASSERT_EQ(ui.messages.size(), 1U);
    EXPECT_EQ(data().settings.stakePerLine, 250);
    EXPECT_EQ(ui.settings, data().settings) << "the box shows the setting again";
}

TEST_F(LedgerWindowLogicTest, AReadOnlyLedgerOffersNoCommands) {
    // A null store makes the ledger read-only, and refresh passes that on to the controls.
    logic.setBook({}, nullptr);
    logic.refresh();
    EXPECT_FALSE(ui.writable);
    EXPECT_FALSE(ui.canUndo);
}

} // namespace
} // namespace poolwise::testing

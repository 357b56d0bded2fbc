// The ledger at ten years of a full syndicate: 520 draws of 50 members and
// 1,000 payments.
//   OpenAndBalances - the file opened, checked and read, and every table of
//                     the window and its kitty line worked out (target
//                     <= 100 ms CPU);
//   RecordOneDraw   - one more draw of 50 members committed (target <= 20 ms
//                     CPU; the wait for the disk is not the program's).

#include "ledger/DrawCsv.h"
#include "ledger/DrawImport.h"
#include "ledger/LedgerBook.h"
#include "ledger/LedgerStore.h"
#include "ledger/LedgerWindowLogic.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <random>

namespace {

using namespace poolwise;

constexpr int Draws = 520;
constexpr int Members = MaxMembers;
constexpr int Payments = 1000;

// Names run from 0 to 49. Draws, payments and playing lines all take their names from here, and
// the same index must give the same text for them to belong to one member.
std::string nameOf(int member) {
    return "Member number " + std::to_string(member);
}

// Takes 50 values from the caller's generator, so with a fixed seed the winners depend on the
// order of calls. The 52 draws of a year share one date: week 519 gives 16 + 9 = 25, so
// 2025-01-01.
LedgerDraw drawOf(int week, std::mt19937& pick) {
    LedgerDraw draw;
    draw.date = "20" + std::to_string(16 + week / 52) + "-01-01";
    draw.numbers = {3, 11, 19, 27, 35, 43};
    draw.bonus = 8;
    for (int m = 0; m < Members; ++m) {
        const bool won = pick() % 40 == 0;
        draw.participants.push_back({nameOf(m), won ? 0 : -1, won ? 1000 : 0});
    }
    return draw;
}

// The window's tables as the logic fills them; nothing is drawn.
class Tables : public LedgerControls {
public:
    // The sum over all three tables, never reset, so a table filled twice counts twice.
    std::size_t rows = 0;
    void showDraws(const std::vector<DrawRow>& r) override { rows += r.size(); }
    void showMembers(const std::vector<MemberRow>& r) override { rows += r.size(); }
    void showEntries(const std::vector<EntryRow>& r) override { rows += r.size(); }
    void setKittyText(const std::string&) override {}
    void showSettings(const LedgerSettings&) override {}
    void enableCommands(bool, bool) override {}
    LedgerSelection selection() const override { return {}; }
    MessageAnswer showMessage(const Message&) override { return MessageAnswer::Ok; }
    std::optional<DrawForm> askDraw(const DrawForm&) override { return std::nullopt; }
    std::optional<MoneyForm> askMoney(bool, const std::vector<std::string>&,
                                      const MoneyForm&) override {
        return std::nullopt;
    }
    std::optional<std::string> askDrawDate(const std::string&) override { return std::nullopt; }
    std::optional<std::int32_t> askBonus(const std::string&) override { return std::nullopt; }
    std::optional<std::string> askMergeTarget(const std::string&,
                                              const std::vector<std::string>&) override {
        return std::nullopt;
    }
    std::string today() const override { return "2026-01-01"; }
};

// Borrowed from main, which keeps the directory alive until the benchmarks have ended.
QTemporaryDir* folder = nullptr;

// The ledger is built once, on the first call; later calls return the same path. Callers ask for
// it before their timed loop, which keeps the building out of the measurement.
QString tenYears() {
    static const QString path = [] {
        const QString file = folder->filePath(QStringLiteral("club.pwledger"));
        LedgerStore store;
        LedgerStore::Opened opened = store.open(file);
        if (!opened.ok) {
            std::cerr << opened.message.toStdString() << '\n';
            std::exit(1);
        }
        LedgerBook book(std::move(opened.data), &store);
        std::mt19937 pick(2024);
        for (int week = 0; week < Draws; ++week) {
            // A result that tests true means failure; without a complete ledger there is nothing
            // to measure, so the process ends.
            if (book.recordDraw(drawOf(week, pick))) {
                std::exit(1);
            }
            // Spreads the payments by integer division: week 0 covers p = 0, and week 1 covers 1
            // and 2, as 1000 / 520 is 1 and 2000 / 520 is 3. Each range starts where the last
            // ended and the final bound is exactly 1000, so no payment is lost or repeated.
            for (int p = week * Payments / Draws; p < (week + 1) * Payments / Draws; ++p) {
                if (book.recordPayment({0, nameOf(p % Members), "2020-01-01", 520, "standing"})) {
                    std::exit(1);
                }
            }
        }
        return file;
    }();
    return path;
}

std::vector<PlayingLine> syndicate() {
    std::vector<PlayingLine> lines;
    for (int m = 0; m < Members; ++m) {
        lines.push_back({nameOf(m), {1, 2, 3, 4, 5, 6}});
    }
    return lines;
}

void OpenAndBalances(benchmark::State& state) {
    const QString path = tenYears();
    const std::vector<PlayingLine> lines = syndicate();
    for (auto _ : state) {
        // Made anew in each pass, so the time also includes the destruction of these objects.
        LedgerStore store;
        LedgerStore::Opened opened = store.open(path);
        Tables tables;
        LedgerWindowLogic logic(tables);
        logic.setBook(std::move(opened.data), &store);
        logic.setSyndicate(lines, {10, 80, 2000, 120000, 1500000});
        logic.refresh();
        benchmark::DoNotOptimize(tables.rows);
        // Each table must be filled exactly once: 520 + 50 + 1000 = 1570 rows. A run that was
        // quick only because rows were missing is reported here.
        if (tables.rows != Draws + Members + Payments) {
            state.SkipWithError("the ledger did not read back whole");
        }
    }
}
BENCHMARK(OpenAndBalances)->Unit(benchmark::kMillisecond);

void RecordOneDraw(benchmark::State& state) {
    LedgerStore store;
    LedgerStore::Opened opened = store.open(tenYears());
    LedgerBook book(std::move(opened.data), &store);
    std::mt19937 pick(7);
    for (auto _ : state) {
        if (book.recordDraw(drawOf(0, pick))) {
            state.SkipWithError("the draw was not recorded");
        }
        // Undone outside the timing, so that each pass adds its draw to a ledger of the same
        // length instead of one that grows.
        state.PauseTiming();
        (void)book.undo();
        state.ResumeTiming();
    }
}
BENCHMARK(RecordOneDraw)->Unit(benchmark::kMillisecond);

// Importing ten years of results (520 draws) for 50 members into an empty
// ledger: the file read, each draw checked for every member, and all of it
// committed as one transaction (target <= 1 s CPU).
void ImportTenYears(benchmark::State& state) {
    std::string csv = "Draw Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\r\n";
    for (int week = 0; week < Draws; ++week) {
        // 2016-01-01 onwards, one draw a week, on days that every month has.
        const int month = week / 4 % 12 + 1;
        // The first ball stays within 1 to 43, so it never equals the fixed balls 44 to 48 or the
        // bonus 49.
        csv += std::to_string(2016 + week / 48) + (month < 10 ? "-0" : "-") +
               std::to_string(month) + "-" + std::to_string(10 + week % 4 * 5) + "," +
               std::to_string(1 + week % 43) + ",44,45,46,47,48," + std::to_string(49) + "\r\n";
    }
    const std::vector<PlayingLine> lines = syndicate();
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = folder->filePath(QStringLiteral("import-%1.pwledger").arg(run++));
        LedgerStore store;
        LedgerStore::Opened opened = store.open(path);
        LedgerBook book(std::move(opened.data), &store);
        state.ResumeTiming();
        const DrawCsvResult read = ReadDrawCsv(csv);
        const ImportPlan plan =
            PlanImport(read.draws, book.data(), lines, {10, 80, 2000, 120000, 1500000});
        // The order matters: recordDraws commits only when the file was read without error and the
        // plan kept all 520 draws. It returns a value that tests true on failure.
        if (!read.ok() || plan.draws.size() != Draws || book.recordDraws(plan.draws)) {
            state.SkipWithError("the draws were not imported");
        }
        state.PauseTiming();
        store.close();
        QFile::remove(path);
        state.ResumeTiming();
    }
}
// Counts the CPU time of the whole process, so work on other threads is included.
BENCHMARK(ImportTenYears)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // Must be set before any benchmark runs, because tenYears and ImportTenYears use it without a
    // check. The directory and its ledgers go when dir is destroyed at the end of main.
    folder = &dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

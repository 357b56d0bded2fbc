// The imaginary lottery's largest run, 10,400 weeks of 50 members:
//   Generator - the bare generator making as many calls as that run makes;
//   RunLogic  - the run itself with its tallies and list lines, no window,
//               through the draw source this processor prefers;
//   RunSource/<source> - the run alone through each draw source this
//               processor can run (the wide path built for AVX2, and for
//               AVX-512, among them);
//   RunWindow - the run through the real window, from the click on
//               "Start/Re-Run" until the labels are set and the list filled.

#include "simulation/DrawNumbers.h"
#include "simulation/Fun.h"
#include "simulation/SimRandom.h"
#include "simulation/SimulationLogic.h"
#include "simulation/SimulationRun.h"
#include "simulation/SimulationWindow.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QListView>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>

namespace {

using namespace poolwise;

constexpr std::uint32_t Seed = 1718000000;
constexpr int Members = MaxMembers;

// Fifty members with six different numbers each.
MainState largestSyndicate() {
    MainState main;
    std::mt19937 pick(2024);
    std::array<std::int32_t, HighestNumber> numbers{};
    std::iota(numbers.begin(), numbers.end(), 0);
    for (int j = 0; j < Members; ++j) {
        std::shuffle(numbers.begin(), numbers.end(), pick);
        auto& row = main.MemberNumbers[static_cast<std::size_t>(j)];
        std::copy_n(numbers.begin(), NumbersPerLine, row.begin());
        main.MemberNames[static_cast<std::size_t>(j)] = "Member " + std::to_string(j + 1);
    }
    main.MemberCount = Members;
    return main;
}

// How many generator calls the largest run makes from `Seed`.
std::int64_t callsOfLargestRun() {
    CountedSimRandom counting;
    counting.random.Seed(Seed);
    for (int draw = 0; draw < WeeksLimit * Members; ++draw) {
        DrawWith(counting, [](std::size_t, std::uint32_t) {});
    }
    return static_cast<std::int64_t>(counting.taken);
}

void Generator(benchmark::State& state) {
    const std::int64_t calls = callsOfLargestRun();
    SimRandom random;
    random.Seed(Seed);
    for (auto _ : state) {
        std::uint32_t mix = 0;
        for (std::int64_t i = 0; i < calls; ++i) {
            mix += random.Next();
        }
        benchmark::DoNotOptimize(mix);
    }
    state.counters["calls"] = static_cast<double>(calls);
}
BENCHMARK(Generator)->Unit(benchmark::kMillisecond);

// A window that keeps nothing but what the run hands it.
class NoWindow : public SimulationControls {
public:
    std::size_t lines = 0;
    std::string lastLabel;
    std::string editText(int) const override { return {}; }
    void setEditText(int, const std::string&) override {}
    void showResultLines(const ResultLines& shown) override { lines = shown.size(); }
    void clearResultLines() override { lines = 0; }
    void setTotalLabel(int, const std::string& text) override { lastLabel = text; }
    MessageAnswer showMessage(const Message&) override { return MessageAnswer::Ok; }
    void showApplicationError(const std::string&) override {}
    void showHelpTopic(int) override {}
    void closeWithCancel() override {}
};

void RunLogic(benchmark::State& state) {
    MainState main = largestSyndicate();
    LotteryState lottery;
    lottery.Record.Weeks = WeeksLimit;
    NoWindow window;
    SimulationLogic logic(lottery, main, window);
    logic.FormCreate(Seed);
    logic.showSettings();
    for (auto _ : state) {
        logic.Button1Click();
        benchmark::DoNotOptimize(window.lines);
    }
    state.counters["lines"] = static_cast<double>(window.lines);
}
BENCHMARK(RunLogic)->Unit(benchmark::kMillisecond);

void RunSource(benchmark::State& state, DrawSource source) {
    const MainState main = largestSyndicate();
    LotteryState lottery;
    lottery.Record.Weeks = WeeksLimit;
    SimRandom random;
    random.Seed(Seed);
    ResultLines lines;
    for (auto _ : state) {
        RunWeeksWith(source, lottery, main, random, lines);
        benchmark::DoNotOptimize(lines.size());
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}

void RunWindow(benchmark::State& state) {
    MainState main = largestSyndicate();
    LotteryState lottery;
    lottery.Record.Weeks = WeeksLimit;
    SimulationWindow window(lottery, main, nullptr, [] { return Seed; });
    TForm2& form = window.form();
    auto* start = form.findChild<QPushButton*>(QStringLiteral("Button1"));
    auto* list = form.findChild<QListView*>(QStringLiteral("ListBox1"));
    if (!start || !list) {
        state.SkipWithError("the window has no Start/Re-Run button or no list");
        return;
    }
    for (auto _ : state) {
        start->click();
        benchmark::DoNotOptimize(list->model()->rowCount());
    }
    state.counters["lines"] = static_cast<double>(list->model()->rowCount());
}
BENCHMARK(RunWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    for (DrawSource source : DrawSources) {
        if (CanRun(source)) {
            benchmark::RegisterBenchmark(
                (std::string("RunSource/") + DrawSourceName(source)).c_str(), RunSource, source)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

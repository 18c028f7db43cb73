// How fast lumora-aspect's model answers: one view computed (the lamps seen
// with their intensity and places), and a sweep of every kind at her usual
// length over every aspect in half degrees, with and without the JSON of each
// view; and an exercise of a hundred questions drawn (the first one also builds
// the kinds the what-question compares with). Prints the figures as table
// rows; asserts nothing.
#include <cstdio>
#include <vector>

#include "MedianTime.h"
#include "aspect/AspectView.h"
#include "aspect/Drill.h"
#include "aspect/DrillReport.h"
#include "aspect/ViewReport.h"
#include "content/Language.h"
#include "content/Vessels.h"

using namespace lumora;

int main() {
    // One view: a 200 m vessel constrained by her draught (nine lamps) from
    // Green 100, repeated so that the clock's grain does not count.
    const Vessel constrained = BuildConstrained(200, BreadthForLength(200));
    constexpr int kRepeats = 10000;
    std::size_t seen = 0;
    const double one_ms = MedianMs(15, [&] {
        for (int i = 0; i < kRepeats; ++i) {
            seen += ViewFrom(constrained, {100.0 + i * 1e-4, 1.0, 15.0}).size();
        }
    });
    std::printf(
        "| a view computed | %.2f µs | | target under 10 µs; constrained, 200 m, 9 lamps, median of 15 x %d "
        "|\n",
        one_ms * 1000.0 / kRepeats, kRepeats);

    // The sweep: every kind, every aspect in half degrees.
    std::vector<Vessel> vessels;
    for (const VesselKindInfo& kind : VesselKinds()) {
        vessels.push_back(kind.build(kind.usual, BreadthForLength(kind.usual)));
    }
    const double sweep_ms = MedianMs(5, [&] {
        for (const Vessel& vessel : vessels) {
            for (int step = 0; step < 720; ++step) {
                seen += ViewFrom(vessel, {step * 0.5, 1.0, 15.0}).size();
            }
        }
    });
    std::printf(
        "| a sweep of every kind in half degrees | %.1f ms | | target under 500 ms; %zu kinds x 720 views, "
        "median of 5 |\n",
        sweep_ms, vessels.size());

    std::size_t characters = 0;
    const double json_ms = MedianMs(3, [&] {
        for (const VesselKindInfo& kind : VesselKinds()) {
            for (int step = 0; step < 720; ++step) {
                const ViewReport report =
                    MakeViewReport(kind, kind.usual, BreadthForLength(kind.usual), {step * 0.5, 1.0, 15.0});
                characters += static_cast<std::size_t>(ViewJson(report, Language::kEnglish).size());
            }
        }
    });
    std::printf("| the same sweep written as JSON | %.1f ms | | median of 3 |\n", json_ms);

    // An exercise of a hundred questions: the first drawn once (with the
    // comparison vessels built), then the median of drills of other seeds.
    std::size_t questions = 0;
    const double first_ms = MedianMs(1, [&] { questions += MakeDrill(1, kMostQuestions).questions.size(); });
    std::uint64_t seed = 100;
    const double quiz_ms =
        MedianMs(5, [&] { questions += MakeDrill(seed++, kMostQuestions).questions.size(); });
    const double text_ms = MedianMs(5, [&] {
        characters +=
            static_cast<std::size_t>(DrillText(MakeDrill(seed++, kMostQuestions), Language::kEnglish).size());
    });
    std::printf(
        "| an exercise of %d questions drawn | %.1f ms | | median of 5 seeds; the first run, building the "
        "comparison vessels, %.1f ms |\n",
        kMostQuestions, quiz_ms, first_ms);
    std::printf("| the same drawn and written as text | %.1f ms | | median of 5 seeds |\n", text_ms);
    return seen == 0 || characters == 0 || questions == 0;
}

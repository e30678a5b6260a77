// Player-made levels at their largest: one of 5,000 props in the editor, and 100,000 of them on the server.

#include <fmt/core.h>

#include "drive/driver.h"
#include "frame_times.h"
#include "levels/editor/editor_screen.h"
#include "server/harness/client.h"
#include "server/harness/temp_folder.h"
#include "server/server.h"
#include "server/store/database.h"
#include "support/event_loop.h"

namespace pomvale::bench {
namespace {

// With 600 samples, `FrameTimes` takes its 99th percentile from sorted index 600 * 99 / 100 = 594,
// so five slower frames lie above it.
constexpr int kFrames = 600;

/// A guest's editor on a level whose props fill the view above the runner.
class CrowdedEditor {
public:
    CrowdedEditor() {
        constexpr int kProps = 5000;
        constexpr int kRows = 8;
        std::vector<sim::LevelRow> rows;
        // Fills column by column: prop 9 has column 9 / 8 = 1 and row 9 % 8 = 1, so it lands at
        // (60, 53) with a third value of 2. The 5,000 props make 625 columns.
        for (int i = 0; i < kProps; ++i)
            rows.push_back({20 + 40.0 * (i / kRows), 13 + 40.0 * (i % kRows), 1.0 + i % 4});
        game_.scheduler.dispatch(
            [&] { game_.root.show<levels::EditorScreen>(shell::Frame::kRun).draft.load(sim::getParsedLevel(rows)); });
    }

    /// Times `act` together with the frame that follows it.
    void measure(benchmark::State& state, const std::function<void(int frame)>& act) {
        // The action, the clock step and the painting share one sample, so work that an action
        // leaves to the next frame is counted too.
        FrameTimes times;
        int frame = 0;
        for (auto _ : state) {
            times.time([&] {
                act(frame++);
                game_.scheduler.advanceFrame();
                benchmark::DoNotOptimize(renderer_.render(game_.stage, {}));
            });
        }
        times.report(state);
    }

private:
    // Members are initialised in the order of their declaration: `game_` takes `desktop_`, and
    // `driver` takes `game_`, so this order must stay.
    RecordingDesktop desktop_;
    app::Game game_{{}, desktop_};
    Renderer renderer_;

public:
    // No server runs here, so there is nothing to settle. Frames that the driver plays advance the
    // clock without painting.
    drive::Driver driver{game_,
                         {.settle = [] {},
                          .frames =
                              [this](int count) {
                                  while (count-- > 0) game_.scheduler.advanceFrame();
                              }}};
};

void LevelEditorPanning(benchmark::State& state) {
    test::needEventLoop();
    CrowdedEditor editor;
    editor.driver.click("editoroptions.drag_btn");
    // The press is never released, so each hover continues one drag, 17 further left a frame: 590,
    // 573, 556 and so on.
    editor.driver.press({590, 100});
    editor.measure(state, [&](int frame) { editor.driver.hover({590.0 - 17 * frame, 100}); });
}

void LevelEditorPlacingAndDeleting(benchmark::State& state) {
    test::needEventLoop();
    CrowdedEditor editor;
    editor.measure(state, [&](int frame) {
        // A row of props goes, one a frame, and a row of saws comes.
        constexpr int kColumns = 15;
        // Frames 0 to 14 delete, 15 to 29 place saws, and 30 to 44 delete those saws, so every
        // pass finds something to act on. The clicks at y 173 hit the fifth row of props, 13 + 40
        // * 4.
        const bool deleting = frame / kColumns % 2 == 0;
        // The tool changes only on the first frame of a pass, which therefore times two clicks.
        if (frame % kColumns == 0) editor.driver.click(deleting ? "editoroptions.delete_btn" : "editoroptions.saw_btn");
        editor.driver.click({20.0 + 40 * (frame % kColumns), 173});
    });
}

void LevelEditorTestRun(benchmark::State& state) {
    constexpr int kCountdownFrames = 120;
    test::needEventLoop();
    CrowdedEditor editor;
    editor.driver.click("editoroptions.test_btn");
    // The countdown passes before the timing starts, so that only frames of the run itself are
    // sampled.
    editor.driver.frames(kCountdownFrames);
    editor.measure(state, [](int) {});
    // The options panel showing again means that some samples timed the editor instead of the run,
    // so the result is rejected.
    if (editor.driver.shows("editoroptions")) state.SkipWithError("the run ended early");
}

BENCHMARK(LevelEditorPanning)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelEditorPlacingAndDeleting)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelEditorTestRun)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

/// The whole request, for the last page that the game can reach.
void LevelBrowsePage(benchmark::State& state, std::string_view query) {
    // Declared before the server, so the folder outlives it: locals are destroyed in reverse
    // order.
    const server::test::TempFolder folder;
    const server::Server server(server::Options::forTests(folder.path()));
    server::test::Client(server.url()).logIn("ann");
    // The join with `accounts` yields 100,000 rows for each account and none without one, so the
    // login has to come first.
    server::Database(folder.path(), false).execute(R"(
        WITH RECURSIVE numbers (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < 100000)
        INSERT INTO levels SELECT n, accounts.id, 'Orchard Dash ' || n, 'orchard dash ' || n, printf('%.120c', 'x'),
                                  n, n % 97, n % 31, n % 211, n % 307 FROM numbers, accounts)");

    FrameTimes times;
    for (auto _ : state) {
        times.time([&] {
            const auto answer = server::test::fetch(server.url(), fmt::format("/levels/browse.php?page=15&{}", query));
            if (answer.body.find("Orchard") == std::string::npos) state.SkipWithError("the page is empty");
        });
    }
    times.report(state);
}

// With 100 samples the 99th percentile is sorted index 99, the slowest request.
constexpr int kRequests = 100;
BENCHMARK_CAPTURE(LevelBrowsePage, date, "sort=date&asc=1")->Iterations(kRequests)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LevelBrowsePage, rating, "sort=rating&asc=1")->Iterations(kRequests)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LevelBrowsePage, failrate, "sort=failrate&asc=0")
    ->Iterations(kRequests)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LevelBrowsePage, search, "sort=rating&asc=1&q=777")
    ->Iterations(kRequests)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pomvale::bench

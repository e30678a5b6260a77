// The outfit editor and the item picker at 1200 x 900, for a player with every item and 2,000 vault entries.

#include "app/game.h"
#include "catalog/items.h"
#include "drive/driver.h"
#include "frame_times.h"
#include "support/test_backend.h"

namespace pomvale::bench {
namespace {

constexpr std::size_t kVaultEntries = 2000;
constexpr int kEntranceFrames = kFramesPerSecond;

/// The collector's game, on the menu.
class Collector {
public:
    Collector() {
        // A pack would put its overlay in the editor's place.
        std::size_t entries = 0;
        for (const catalog::Item& item : catalog::allItems()) {
            if (item.kind == catalog::ItemKind::Pack) continue;
            backend_.give("ann", std::string(item.id), 5);
            entries += 5;
        }
        backend_.give("ann", "fez", static_cast<int>(kVaultEntries - entries));
        backend_.set("ann", "skin", "red");
        backend_.set("ann", "summer23", true);
        backend_.attach(game_.root, game_.root.client);
        driver.fill("login_panel.username", "ann");
        driver.fill("login_panel.password", test::kPassword);
        driver.click("login_panel.login");
        // The collector's awards come and go.
        backend_.play(60s);
        paint();
    }

    void openEditor() { game_.scheduler.dispatch(game_.root.features.items.openItemWindow); }
    void openPicker() { driver.click("items_window.del_btn"); }
    void close(std::string_view window) {
        game_.scheduler.dispatch([&] { driver.get(window).remove(); });
    }
    void play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            backend_.frames(1);
            paint();
        }
    }
    void paint() { benchmark::DoNotOptimize(renderer_.render(game_.stage, {})); }

private:
    test::TestBackend backend_;
    RecordingDesktop desktop_;
    app::Game game_{{.endpoint = backend_.endpoint(), .unixTime = backend_.unixTime()}, desktop_};
    Renderer renderer_;

public:
    drive::Driver driver{game_, {[this] { backend_.settle(); }, [this](int count) { backend_.frames(count); }}};
};

/// From the press to the first frame. The first opening, which reads the pictures, is the 99th percentile.
void ItemWindowOpens(benchmark::State& state, bool picker) {
    Collector ann;
    if (picker) {
        ann.openEditor();
        ann.play(kEntranceFrames);
    }
    FrameTimes times;
    for (auto _ : state) {
        times.time([&] {
            picker ? ann.openPicker() : ann.openEditor();
            ann.play(1);
        });
        ann.close(picker ? "cirs" : "items_window");
        ann.play(1);
    }
    times.report(state);
}
BENCHMARK_CAPTURE(ItemWindowOpens, editor, false)
    ->Iterations(20)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ItemWindowOpens, picker, true)
    ->Iterations(20)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

/// Down and up again, a third of a row in each frame.
void ItemWindowScrolls(benchmark::State& state, bool picker) {
    constexpr int kFramesEachWay = 35;
    Collector ann;
    ann.openEditor();
    ann.play(kEntranceFrames);
    if (picker) ann.openPicker();
    ann.play(kEntranceFrames);
    FrameTimes times;
    int frame = 0;
    for (auto _ : state) {
        ann.driver.wheel(picker ? "cirs" : "items_window", frame++ / kFramesEachWay % 2 ? -1.0 / 3 : 1.0 / 3);
        times.time([&] { ann.play(1); });
    }
    times.report(state);
}
BENCHMARK_CAPTURE(ItemWindowScrolls, editor, false)
    ->Iterations(280)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ItemWindowScrolls, picker, true)
    ->Iterations(280)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pomvale::bench

// The pet room at 1200 x 900: its frames while the dog plays, and what it costs while the dog sleeps.

#include <ctime>

#include "app/game.h"
#include "drive/driver.h"
#include "frame_times.h"
#include "support/test_backend.h"

namespace pomvale::bench {
namespace {

/// Ann's game, with her dog out of its cage. Each new game finds the dog asleep in its bed.
class PetKeeper {
public:
    PetKeeper() {
        backend_.give("ann", "dogcage");
        backend_.set("ann", "skin", "red");
        backend_.set("ann", "summer23", true);
        backend_.set("ann", "achievements", Json::array({"welcomebackbm"}));
        start();
        driver().fill("pet_w.unpack_w.form.name_txt", "Rex");
        driver().click("pet_w.unpack_w.form.free_btn");
        backend_.play(2s);
        driver().press(driver().centreOf("pet_w.petcage.grabfield"));
        driver().hover({300, 326});
        backend_.frames(20);
        driver().release({300, 326});
        backend_.play(3s);
    }

    /// A new game, in the pet room.
    void start() {
        seat_.reset();
        seat_ = std::make_unique<Seat>(backend_);
        driver().fill("login_panel.username", "ann");
        driver().fill("login_panel.password", test::kPassword);
        driver().click("login_panel.login");
        backend_.play(5s);
        seat_->game.scheduler.dispatch(seat_->game.root.features.items.openPet);
        backend_.play(2s);
    }
    void play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            backend_.frames(1);
            paint();
        }
    }
    void paint() { benchmark::DoNotOptimize(seat_->renderer.render(seat_->game.stage, {})); }
    drive::Driver& driver() { return seat_->driver; }

private:
    struct Seat {
        explicit Seat(test::TestBackend& backend)
            : game({.endpoint = backend.endpoint(), .unixTime = backend.unixTime()}, desktop),
              driver(game, {[&backend] { backend.settle(); }, [&backend](int count) { backend.frames(count); }}) {
            backend.attach(game.root, game.root.client);
        }
        RecordingDesktop desktop;
        app::Game game;
        Renderer renderer;
        drive::Driver driver;
    };

    test::TestBackend backend_;
    std::unique_ptr<Seat> seat_;
};

/// The dog awake and about, the ball bouncing, brushed now and then: one frame of game and paint each.
void PetRoomFrames(benchmark::State& state) {
    PetKeeper ann;
    ann.driver().click("pet_w.pet");
    ann.play(20);
    ann.driver().click("pet_w.ball_btn");
    ann.driver().click("pet_w.brush_btn");
    FrameTimes times;
    int frame = 0;
    for (auto _ : state) {
        const Point pointer{300 + 200 * std::sin(frame * 0.05), 380};
        ann.driver().hover(pointer);
        times.time([&] { ann.play(1); });
        ++frame;
    }
    times.report(state);
}
BENCHMARK(PetRoomFrames)->Iterations(900)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

/// The share of a core that a second of the sleeping dog's room takes: its frame steps and their paint.
void PetRoomAsleep(benchmark::State& state) {
    PetKeeper ann;
    ann.start();
    ann.play(kFramesPerSecond);
    const auto cpuSeconds = [] {
        timespec used{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
        return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
    };
    const double before = cpuSeconds();
    for (auto _ : state) ann.play(kFramesPerSecond);
    state.counters["percent_of_core"] = 100 * (cpuSeconds() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(PetRoomAsleep)->Iterations(30)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pomvale::bench

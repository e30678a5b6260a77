// Whole frames of the trading marketplace at 1200 x 900 with 200 offers in its grid, in a whole game with its server in
// the same process. The pointer rests by one edge of the grid until it has scrolled to its end, then by the other.

#include <benchmark/benchmark.h>

#include "catalog/items.h"
#include "frame_times.h"
#include "game_at_menu.h"
#include "marketplace/trading_screen.h"
#include "platform/paint/renderer.h"

namespace pomvale::marketplace {
namespace {

constexpr int kOffers = 200;
constexpr int kLoginFrames = 10 * kFramesPerSecond;
constexpr int kJoinFrames = 2 * kFramesPerSecond;
constexpr int kWarmUpFrames = 2 * kFramesPerSecond;
constexpr int kMeasuredFrames = 60 * kFramesPerSecond;
/// Stage points just inside the grid's right and left edges, where it scrolls.
constexpr Point kRightEdge{440, 190}, kLeftEdge{20, 190};

std::vector<TraderOffer> offers() {
    const auto items = catalog::allItems();
    std::vector<TraderOffer> made;
    for (int i = 0; i < kOffers; ++i) {
        made.push_back({.item = std::string(items[static_cast<std::size_t>(i * 7) % items.size()].id),
                        .seller_name = "trader" + std::to_string(i),
                        .mp_id = i + 10,
                        .bg = i % 5 == 0 ? "japanbg" : "",
                        .busy = i % 9 == 0});
    }
    return made;
}

void MarketplaceOf200OffersFrame(benchmark::State& state) {
    test::needEventLoop();
    bench::GameAtMenu whole;
    if (!whole.logIn(kLoginFrames)) return state.SkipWithError("the login did not reach the menu");
    test::TestBackend& backend = whole.backend;
    app::Game& game = whole.game;
    game.root.features.marketplace.joinMarketPlace("a", false, {});
    for (int i = 0; i < kJoinFrames; ++i) backend.frames(1);
    auto* screen = game.root.screen<TradingScreen>();
    if (!screen) return state.SkipWithError("the marketplace was not joined");
    screen->dealing.offers_w.displayOffers(offers(), {});

    Renderer renderer;
    Point edge = kRightEdge;
    game.stage.feedPointerMove(edge);
    const auto playFrame = [&] {
        backend.frames(1);
        benchmark::DoNotOptimize(renderer.render(game.stage, {}));
    };
    const auto turnAtTheEnd = [&] {
        const double x = screen->dealing.offers_w.cont.x;
        const bool atEnd = edge == kRightEdge ? x <= 215 - screen->dealing.offers_w.offersWidth() : x >= -165;
        if (!atEnd) return;
        edge = edge == kRightEdge ? kLeftEdge : kRightEdge;
        game.stage.feedPointerMove(edge);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) turnAtTheEnd(), playFrame();

    bench::FrameTimes times;
    for (auto _ : state) {
        turnAtTheEnd();
        times.time(playFrame);
    }
    if (screen->dealing.offers_w.cont.children().size() != kOffers)
        return state.SkipWithError("the grid lost its offers");
    times.report(state);
}
/// Goal: a 99th percentile of at most 8 ms.
BENCHMARK(MarketplaceOf200OffersFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pomvale::marketplace

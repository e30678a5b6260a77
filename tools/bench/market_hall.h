#pragma once

#include <benchmark/benchmark.h>

#include "catalog/market_map.h"
#include "market/room_view.h"
#include "platform/paint/renderer.h"
#include "support/event_loop.h"

namespace pomvale::bench {

/// The stage that the market frame benchmarks paint: the hall of map 0 on a frame clock of its own, and the painting
/// of whole frames. A scene adds what runs in the hall and, each frame, steps it, advances the clock and paints.
class MarketHall {
public:
    MarketHall() { room_.build(*catalog::market::marketMap(0), "a"); }

    const Renderer& renderer() const { return renderer_; }

protected:
    void paintFrame() { benchmark::DoNotOptimize(renderer_.render(stage_, {})); }

    Scheduler scheduler_{std::chrono::milliseconds{0}};
    RecordingDesktop desktop_;
    Stage stage_{scheduler_, desktop_};
    Random random_{1};
    market::RoomView room_{stage_.at("room")};

private:
    Renderer renderer_;
};

}  // namespace pomvale::bench

#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "market/race/race_route.h"
#include "platform/audio/mixer.h"
#include "platform/display/picture.h"

// The horses of the race table, which play back a race that the room has run: the starter, then one step every
// 360 ms, each horse along its lane and facing one of eight ways.
namespace pomvale::market {

/// One horse: its picture for the way it runs, bobbing as it gallops.
class RaceHorse : public Node {
public:
    RaceHorse(Place place, int horse);

    /// Direction 0 runs right, then each turns an eighth anticlockwise as seen from above: 2 runs away, 4 left, 6 near.
    /// True when the way changed.
    bool face(int direction);
    int direction() const { return direction_; }

    Picture inner;
    /// Its lane is drawn the other way round, on the far side of the track.
    bool layerswap = false;

private:
    int horse_;
    int direction_ = -1;
};

/// The starting lights: three lamps that light in turn, and then the horses go.
class RaceStarter : public Picture {
public:
    explicit RaceStarter(Place place);

    /// Lights the lamps one after another over `length`, then calls `done`.
    void play(Millis length, Action done);
    void stop();

private:
    Shape lamps{at("lamps")};
    void light(int lit, bool go);
    Timer step_;
};

class RaceTrack : public Node {
public:
    /// The track is drawn on the table's art, whose 0,0 lies at its front edge; `tablePosition` is that point in the
    /// room.
    RaceTrack(Place place, Point tablePosition);

    /// Plays a sound of the table at a point of the room, scaled by a factor; a loop plays `times` over.
    std::function<std::optional<SoundChannel>(const SoundName& name, Point at, double factor, int times)> playAt;
    /// The volume (times the factor) and pan of a sound at a point of the room, for the loop that follows the race.
    std::function<std::optional<Playback>(Point at, double factor)> transform;
    /// A horse crossed the line; the horses started.
    Action onFinishStep, onRoundOn;

    /// The room's race: the starter, then the horses.
    void initRace(RaceRun run);
    /// Puts the horses back at the start and stops whatever runs.
    void stopRace();
    void focusHorse(int horse) { focus_horse = horse; }
    /// Where the camera looks while the race window is open: the focused horse, in room units.
    Point rtview() const;
    bool racing() const { return raceStep_.active(); }
    const std::vector<int>& finished() const { return finished_; }

    std::array<RaceHorse*, 4> horses{};
    RaceStarter racestarter;
    Picture ovtrees;

    /// Places a horse on its lane at a progress from 0 to 1. Public for the gallery and tests.
    void setHorsePos(int horse, double progress);

private:
    void startRace();
    void step();
    void raceComplete();
    void orderHorses();

    Point table_;
    std::vector<RaceRoute> routes_;
    std::optional<RaceRun> run_;
    Millis starttime_{};
    std::vector<int> finished_;
    int focus_horse = 0;
    Timer raceStep_;
    std::optional<SoundChannel> runSound_;
};

}  // namespace pomvale::market

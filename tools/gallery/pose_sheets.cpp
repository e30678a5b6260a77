/*
 * Draws four pictures of runner and avatar figures: poses over their hit boxes, menu poses, gear
 * in use, and the market room. Strips across ten columns sample a pose at regular frames, either
 * with a step given in the table or with one worked out from the pose's length. Every drawing
 * function makes its own Sheet, fills its cells from left to right and saves it, so the order of
 * the tables is the order of the rows.
 */
#include <fmt/core.h>

#include "figure/figure.h"
#include "gallery/sheet.h"
#include "rules/sim/core/runner.h"
#include "ui/panel.h"

namespace pomvale::gallery {
namespace {

using catalog::Pose;

constexpr int kColumns = 10;
constexpr Size kCell{92, 104};
constexpr Point kMiddle{0, 10};

/// A row of the sheet: one pose, at every `step`th frame.
struct Strip {
    const char* name;
    Pose pose;
    // With ten columns, a step of 3 shows frames 1, 4, 7 and so on up to 28.
    int step;
    // Strips that leave this out are drawn over the standing box; the slide is the one that sets
    // it.
    sim::Hitbox hitbox = sim::Hitbox::Stand;
};

/// A runner in front of its hit box.
figure::Figure& addRunner(Sheet& sheet, const std::string& label, const catalog::Outfit& outfit,
                          sim::Hitbox hitbox = sim::Hitbox::Stand) {
    // The position is left at zero, so the zone comes out relative to the figure's own origin. Box
    // and figure are then both placed at kMiddle, which keeps them lined up.
    const sim::Zone zone = sim::Figure{.pos = {}, .hitbox = hitbox}.zone();
    Node& cell = sheet.cell(label);
    cell.add<Shape>(
        "hitbox", kMiddle,
        Drawing().rect(Rect::spanning({zone.left, zone.top}, {zone.right, zone.bottom}), {theme::kSelection, {}}));
    auto& runner = cell.add<figure::Figure>("figure", kMiddle);
    // Only the figure is scaled. The box is drawn in the units of the zone as they are, so this
    // scale must be the one that makes a runner fit those units.
    runner.setScale(figure::kRunnerScale);
    runner.setOutfit(outfit, sheet.random);
    return runner;
}

void drawStrips(const std::string& title, std::initializer_list<Strip> strips, const std::filesystem::path& file) {
    Sheet sheet(title, kCell, kColumns);
    for (const Strip& strip : strips)
        for (int column = 0; column < kColumns; ++column) {
            const int frame = 1 + column * strip.step;
            addRunner(sheet, fmt::format("{} {}", strip.name, frame), {.hat = "cap"}, strip.hitbox)
                .show(strip.pose, frame);
        }
    sheet.save(file);
}

void drawGear(const std::filesystem::path& file) {
    Sheet sheet("Throws, shots and wing beats", kCell, kColumns);
    // The arm frames add up to twenty cells, two full rows, and the two flapping outfits below
    // take five cells each and fill a third. Adding a frame here shifts the cells after it, since
    // no row is ended by hand.
    const std::pair<const char*, std::vector<int>> uses[] = {{"hammer", {2, 3, 4, 5, 6, 7}},
                                                             {"ninjastar", {8, 9, 10, 11}},
                                                             {"shotgun", {12, 14, 22, 32, 37, 46}},
                                                             {"neongun", {47, 49, 53, 57}}};
    // The same number is passed as the pose's frame and as the last argument, so the run moves on
    // together with the item.
    for (const auto& [item, armFrames] : uses)
        for (int armFrame : armFrames)
            addRunner(sheet, fmt::format("{} {}", item, armFrame), {.hands = item}).show(Pose::Run, armFrame, armFrame);
    for (const catalog::Outfit& outfit : {catalog::Outfit{.back = "wings"}, catalog::Outfit{.shoes = "flapshoes"}})
        for (double flap : {0.0, 0.1, 0.3, 0.6, 0.9}) {
            auto& runner = addRunner(sheet, fmt::format("flap {}", flap), outfit);
            // All five cells hold the same jump frame, which leaves the flap value as the only
            // setting that differs between them.
            runner.show(Pose::Jump, 6);
            runner.flap = flap;
        }
    sheet.save(file);
}

/// The market room's avatars, at every `step`th frame of each pose.
void drawMarketStrips(const std::string& title, std::initializer_list<std::pair<const char*, Pose>> poses,
                      const std::filesystem::path& file) {
    Sheet sheet(title, kCell, kColumns);
    const catalog::Outfit outfits[] = {
        {.hat = "cap"}, {.hat = "fez", .shoes = "cowboyboots", .back = "cupidwings"}, {.glasses = "cool"}};
    int row = 0;
    for (const auto& [name, pose] : poses) {
        // Spreads ten samples over the pose: 47 frames give a step of 4 and frames 1 to 37. The
        // lower limit of 1 matters for poses under ten frames, where the division gives 0 and
        // every column would show frame 1.
        const int step = std::max(1, figure::lengthOf(pose) / kColumns);
        for (int column = 0; column < kColumns; ++column) {
            const int frame = 1 + column * step;
            auto& avatar = sheet.cell(fmt::format("{} {}", name, frame)).add<figure::Figure>("figure", kMiddle);
            avatar.setScale(figure::kRunnerScale);
            // The outfits take turns by row, so with three of them rows 0 and 3 both wear the cap.
            // The random source is shared by the whole sheet, so whatever one figure draws from it
            // affects the figures after it.
            avatar.setOutfit(outfits[row % std::size(outfits)], sheet.random);
            avatar.show(pose, frame);
        }
        ++row;
    }
    sheet.save(file);
}

}  // namespace

// Each call starts a new Sheet with the same random seed, so a change to one picture leaves the
// others as they were.
void drawPoses(const std::filesystem::path& folder) {
    drawStrips("The runner's poses, over their hit boxes",
               {{"run", Pose::Run, 1},
                {"jump", Pose::Jump, 3},
                {"slide", Pose::Crouch, 1, sim::Hitbox::Crouch},
                {"boost", Pose::Boost, 1},
                {"ninja kick", Pose::NinjaKick, 1},
                {"skip boost", Pose::SkipBoost, 1},
                {"golden skates", Pose::GoldenSkates, 2},
                {"ice skates", Pose::IceSkates, 3},
                {"ball kick", Pose::BallKick, 1}},
               folder / "poses_runner.png");
    drawStrips("The poses of menus and cards",
               {{"stand", Pose::Stand, 5},
                {"win", Pose::Win, 2},
                {"wave", Pose::Wave, 2},
                {"swagger", Pose::Swagger, 3},
                {"groove", Pose::Groove, 3}},
               folder / "poses_menu.png");
    drawGear(folder / "poses_gear.png");
    // These rows carry no step, because drawMarketStrips derives it from the length of each pose.
    drawMarketStrips("The market room's poses",
                     {{"walk", Pose::Walk},
                      {"sit", Pose::Sit},
                      {"sit back", Pose::SitBack},
                      {"lever", Pose::PullLever},
                      {"offer", Pose::Offer},
                      {"wave", Pose::WaveGesture}},
                     folder / "poses_market.png");
    drawMarketStrips("The market room's gestures and doorman",
                     {{"cheer", Pose::Cheer},
                      {"sad", Pose::Sad},
                      {"shake", Pose::Handshake},
                      {"door rest", Pose::DoormanRest},
                      {"door block", Pose::DoormanBlock},
                      {"door let", Pose::DoormanLetIn}},
                     folder / "poses_market_more.png");
}

}  // namespace pomvale::gallery

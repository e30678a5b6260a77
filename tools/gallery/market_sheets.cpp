/*
 * Draws two sheets of the market room: its pictures one by one, then small scenes of objects with
 * avatars using them. Each cell gets a room node that carries the zoom, so everything inside is
 * placed in room units. Nodes added later lie over earlier ones, which makes the order of the add
 * calls part of each scene.
 */
#include <fmt/core.h>

#include <tuple>

#include "figure/figure.h"
#include "gallery/sheet.h"
#include "platform/display/picture.h"
#include "platform/paint/art_library.h"

namespace pomvale::gallery {
namespace {

using catalog::Pose;

/// How far the market room's pictures are enlarged on the sheet: the camera's closest zoom.
constexpr double kZoom = 3;
constexpr double kRoomScale = figure::kMarketScale;

/// A room avatar whose position is `feet` minus the feet height, as the room places it.
figure::Figure& addAvatar(Node& room, Point feet, Pose pose, int frame, const catalog::Outfit& outfit, Random& random,
                          bool facesLeft = false) {
    // Callers give the place on the floor; the sole's depth below the figure's origin, scaled like
    // the figure, is taken off to find the origin.
    auto& avatar = room.add<figure::Figure>("avatar", Point{feet.x, feet.y - figure::kSoleY * kRoomScale});
    avatar.scaleX = facesLeft ? -kRoomScale : kRoomScale;
    avatar.scaleY = kRoomScale;
    avatar.setOutfit(outfit, random);
    avatar.show(pose, frame);
    return avatar;
}

void drawPictures(const std::filesystem::path& file) {
    Sheet sheet("The market room's pictures, at the closest zoom", {200, 190}, 8);
    for (const std::string& name : artNames()) {
        // The second prefix also leaves out the floor tiles under market/maps/.
        if (!name.starts_with("market/") || name.starts_with("market/map")) continue;
        Node& room = sheet.cell(name.substr(7)).add<Node>("room", Point{0, 0});
        const Art art = Art::named(name);
        const Rect bounds = art.bounds();
        // Enlarges to the closest zoom unless the picture would outgrow 180 x 160. Bounds of 30 x
        // 40 allow 6 and 4, so 3 is used; bounds of 120 x 40 allow just 1.5.
        room.setScale(std::min(kZoom, std::min(180 / bounds.width, 160 / bounds.height)));
        // Shifts the art by its own centre, so that it sits in the middle of the cell wherever its
        // origin is.
        room.add<Picture>("art", Point{-bounds.centre().x, -bounds.centre().y}, art);
    }
    sheet.save(file);
}

/// Objects as the room puts them together: a table with its chairs, machines in use.
void drawScenes(const std::filesystem::path& file, Random& random) {
    Sheet sheet("Market room objects in use, at the closest zoom", {280, 200}, 4);
    const catalog::Outfit outfits[] = {
        {.hat = "cap"}, {.hat = "fez", .glasses = "cool"}, {.hat = "sombrero", .shoes = "cowboyboots"}, {}};
    for (bool back : {false, true}) {
        Node& room = sheet.cell(back ? "table, leaning" : "table").add<Node>("room", Point{0, 40});
        room.setScale(kZoom);
        room.add<Picture>("chair", Point{-18, -5}, "market/objects/chair"_art);
        room.add<Picture>("chair_b", Point{18, -5}, "market/objects/chair_back"_art);
        const Pose pose = back ? Pose::SitBack : Pose::Sit;
        addAvatar(room, {-18, -1}, pose, 1, outfits[0], random);
        addAvatar(room, {18, -1}, pose, 30, outfits[1], random, true);
        // Added last so that the table covers the seated figures and chairs.
        room.add<Picture>("table", Point{0, 0}, "market/objects/table"_art);
    }
    // A machine and where its user stands, facing it: the machine at 0,0 and the user's feet at offset + feet height.
    const std::tuple<const char*, const char*, Point, Pose> machines[] = {
        {"slot machine", "market/objects/slot_machine", {30, -8}, Pose::PullLever},
        {"cash machine", "market/objects/bank_machine", {9, 16}, Pose::Stand},
        {"bank counter", "market/objects/bank_counter", {14, -9}, Pose::Stand},
        {"item safe", "market/objects/item_storage", {10, -10}, Pose::Stand},
        {"lift up", "market/objects/lift_up", {10, -10}, Pose::Stand},
        {"help desk", "market/objects/assistant", {0, 0}, Pose::Stand},
    };
    for (const auto& [label, art, offset, pose] : machines) {
        Node& room = sheet.cell(label).add<Node>("room", Point{-20, 60});
        room.setScale(kZoom);
        auto& machine = room.add<Picture>("machine", Point{}, Art::named(art));
        // Made a string view to compare the characters; two plain pointers would be compared by
        // address.
        if (std::string_view(art) == "market/objects/slot_machine")
            machine.add<Picture>("lever", Point{17.5, -14}, "market/objects/slot_lever"_art);
        // The 22 is the feet height: the slot machine's offset of 30,-8 puts its user's feet at
        // 30,14.
        addAvatar(room, {offset.x, offset.y + 22}, pose, 6, outfits[2], random, true);
    }
    {
        Node& room = sheet.cell("doorman").add<Node>("room", Point{-40, 50});
        room.setScale(kZoom);
        room.add<Picture>("rope", Point{}, "market/objects/doorman_rope"_art);
        addAvatar(room, {4, 14}, Pose::DoormanRest, 1, {.hat = "cap", .glasses = "cool"}, random, true);
        addAvatar(room, {-12, 14}, Pose::Stand, 1, outfits[3], random);
    }
    {
        Node& room = sheet.cell("offer").add<Node>("room", Point{0, 60});
        room.setScale(kZoom);
        auto& avatar = addAvatar(room, {0, 10}, Pose::Offer, 1, outfits[1], random);
        // Read after addAvatar has shown the pose, since the hand's place depends on it.
        const Point hand = avatar.joints()[figure::kHand1];
        // The joint is in the figure's own units, so it is scaled to room units. The avatar's feet
        // are at 10, and 10 - 22 leads back to its origin; its x is 0 and needs no shift.
        auto& sign = room.add<Node>("sign", Point{hand.x * kRoomScale, 10 - 22 + hand.y * kRoomScale});
        sign.setScale(kRoomScale);
        sign.add<Picture>("board", Point{}, "market/ui/offer_sign"_art);
        sign.add<Picture>("item", Point{0, -52}, "items/hat/fez"_art);
    }
    sheet.save(file);
}

}  // namespace

void drawMarket(const std::filesystem::path& folder) {
    // A fixed seed, used by the scenes alone, keeps their figures the same from run to run.
    Random random{1};
    drawPictures(folder / "market_pictures.png");
    drawScenes(folder / "market_scenes.png", random);
}

}  // namespace pomvale::gallery

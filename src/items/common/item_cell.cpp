/*
 * Draws a tile with an item's picture on it and animates the picture apart from the tile.
 */
#include "items/common/item_cell.h"

namespace pomvale::items {
namespace {

constexpr double kPictureSide = 25;

}  // namespace

// Dividing by restScale cancels the scale set below: with 0.5 the picture is made 50 wide and
// shows at 25.
ItemCell::ItemCell(Place place, std::string id, double restScale)
    : Node(std::move(place)), item_disp(at("item_disp"), kPictureSide / restScale, std::move(id)) {
    hitArea = Rect::centred({kSide, kSide});
    item_disp.setScale(restScale);
}

ItemCell::ItemCell(Place place, double side, std::string id) : ItemCell(std::move(place), std::move(id)) {
    // Scales tile, picture and hit area together; a side of 68 gives a scale of 2.
    setScale(side / kSide);
}

void ItemCell::paint(Canvas& canvas) const {
    static const Art plain = "wardrobe/tile"_art, lit = "wardrobe/tile_chosen"_art;
    canvas.draw(chosen ? lit : plain);
}

void ItemCell::pose(double scale, double turn, Millis duration) {
    item_disp.tween({{item_disp.scaleX, scale}, {item_disp.scaleY, scale}, {item_disp.rotation, turn}}, duration);
}

}  // namespace pomvale::items

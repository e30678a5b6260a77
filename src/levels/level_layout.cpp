/*
 * Gives the rules' cell lookup in the screen's own Point type.
 */
#include "levels/level_layout.h"

namespace pomvale::levels {

Point cellAt(Point point) {
    const sim::CellCentre cell = sim::levelCellAt(point.x, point.y);
    return {cell.x, cell.y};
}

}  // namespace pomvale::levels

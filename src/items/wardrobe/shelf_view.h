#pragma once

#include "items/wardrobe/shelves.h"
#include "platform/text/text.h"
#include "ui/button.h"

namespace pomvale {
class Mixer;
}

namespace pomvale::items {

/// Shows a shelf: its title, and its cells in as many rows as its first page needs. Its position is its top left
/// corner.
class ShelfView : public Node {
public:
    static constexpr double kWidth = 396;

    using OnChoice = std::function<void(std::string_view itm)>;

    ShelfView(Place place, Mixer& sounds, Shelf shelf, OnChoice onChoice);

    catalog::ItemKind kind() const { return shelf_.kind; }
    double height() const;
    /// Lights up the cell of what is worn.
    void mark(std::string_view worn);

    void paint(Canvas& canvas) const override;

private:
    class Cell;
    class skin_disp_1311;

    std::size_t slotCount() const;
    void showPage(std::size_t page);

    Mixer& sounds_;
    Shelf shelf_;
    OnChoice onChoice_;
    std::size_t page_ = 0;
    std::string worn_;
    std::vector<Ref<Cell>> cells_;
    Text title_;
    ui::Button next_;
};

}  // namespace pomvale::items

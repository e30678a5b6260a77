/*
 * Lays out labelled cells in a grid on a private stage and renders that stage to a PNG. A running
 * count of cells gives each new one its place, and later the height of the picture.
 */
#include "gallery/sheet.h"

#include "platform/paint/image.h"
#include "ui/panel.h"

namespace pomvale::gallery {
namespace {

constexpr double kPixelsPerUnit = 2;
constexpr double kTitleRoom = 30;
constexpr double kLabelRoom = 14;
constexpr double kGap = 3;

}  // namespace

void savePicture(const Node& node, Rect area, Color background, const std::filesystem::path& file) {
    if (!Image::capture(node, area, kPixelsPerUnit, background).savePng(file))
        throw std::runtime_error("cannot write " + file.string());
}

Sheet::Sheet(const std::string& title, Size cell, int columns) : cell_(cell), columns_(columns) {
    stage_.add<Text>("title", {kGap * 2, kTitleRoom / 2}, theme::kHeading.left(), title);
}

Node& Sheet::cell(const std::string& label) {
    // In a sheet of 7 columns and cells of 170 by 150, the ninth cell has count 8, so column 1 and
    // row 1, and its centre is at 255, 255.
    const Point centre{(count_ % columns_ + 0.5) * cell_.width, kTitleRoom + (count_ / columns_ + 0.5) * cell_.height};
    ++count_;
    auto& card = stage_.add<ui::Panel>(label, centre, Size{cell_.width - kGap, cell_.height - kGap},
                                       Paint{theme::kCell, {}}, theme::kSmallRadius);
    card.add<Text>("label", {0, (cell_.height - kLabelRoom - kGap) / 2}, theme::kCaption, label,
                   TextBox{cell_.width - 2 * kGap});
    return card.add<Node>("content", {0, -kLabelRoom / 2});
}

void Sheet::endRow() {
    // The outer remainder keeps a row that is already full from being skipped.
    count_ += (columns_ - count_ % columns_) % columns_;
}

void Sheet::save(const std::filesystem::path& file) const {
    // Rounds up, so a partly filled row gets its full height.
    const int rows = (count_ + columns_ - 1) / columns_;
    savePicture(stage_, {0, 0, columns_ * cell_.width, kTitleRoom + rows * cell_.height}, theme::kPaper, file);
}

}  // namespace pomvale::gallery

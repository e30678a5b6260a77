#include "market/boards.h"

#include "ui/theme.h"

namespace pomvale::market {
namespace {

/// The paper of a board's art, and the glass of a screen's.
constexpr Rect kBoardPaper{-46, -26, 92, 62};
constexpr double kPaperMargin = 3;
constexpr Size kScreenGlass{120, 68};
constexpr std::size_t kPlaces = 10;
constexpr TextStyle kBoardName = theme::kSmall.left().sized(5);
constexpr TextStyle kBoardFigure = theme::kSmall.right().sized(5).colored(Color{0x2A7F3A});
/// The figures keep this much of a line; the names have the rest.
constexpr double kFigureWidth = 30;

}  // namespace

RankingBoard::RankingBoard(Place place, Art art, Ranking ranking)
    : Picture(std::move(place), std::move(art)), ranking(ranking) {
    pointerEnabled = false;
    const double left = kBoardPaper.x + kPaperMargin, right = kBoardPaper.right() - kPaperMargin;
    const double pitch = (kBoardPaper.height - 2 * kPaperMargin) / kPlaces;
    for (std::size_t i = 0; i < kPlaces; ++i) {
        const double y = kBoardPaper.y + kPaperMargin + pitch * (static_cast<double>(i) + 0.5);
        auto& name = ranking_txt.add<Text>("name", Point{left, y}, kBoardName, "",
                                           TextBox{.width = right - left - kFigureWidth - 2});
        auto& figure =
            ranking_txt.add<Text>("figure", Point{right, y}, kBoardFigure, "", TextBox{.width = kFigureWidth});
        lines_.push_back({&name, &figure});
    }
}

void RankingBoard::top10loaded(const std::vector<net::Record>& records) {
    std::size_t place = 0;
    for (const net::Record& record : records) {
        if (place == lines_.size()) break;
        // A record that cannot be read takes no place.
        if (!record.fields.isObject() || !record.fields["name"].isText()) continue;
        lines_[place].name->setText(std::to_string(place + 1) + "." + record.fields["name"].text());
        lines_[place].figure->setText(record.fields[ranking.field].text("0"));
        ++place;
    }
    for (; place < lines_.size(); ++place) {
        lines_[place].name->setText("");
        lines_[place].figure->setText("");
    }
}

std::string RankingBoard::text() const {
    std::string all;
    for (const Line& line : lines_) {
        if (line.name->text().empty()) break;
        if (!all.empty()) all += '\n';
        all += line.name->text() + " : " + line.figure->text();
    }
    return all;
}

BroadScreen::BroadScreen(Place place)
    : Picture(std::move(place), "market/objects/screen"_art), screen(at("screen"), {}, kScreenGlass) {
    pointerEnabled = false;
}

void BroadScreen::showPicture(Art picture) {
    screen.art = std::move(picture);
}

}  // namespace pomvale::market

/*
 * Draws two displays of the room: a ranking whose ten lines are laid out once and refilled by each
 * top10loaded(), and a screen whose picture can be swapped. Lines fill from the top without gaps
 * and the rest are emptied, which text() relies on when it stops at the first empty line.
 */
#include "market/boards.h"

#include "protocol/utf8.h"
#include "ui/theme.h"

namespace pomvale::market {
namespace {

/// The paper of a board's art, and the glass of a screen's.
constexpr Rect kBoardPaper{-66, -72, 132, 106};
constexpr double kPaperMargin = 3;
constexpr Size kScreenGlass{120, 68};
constexpr std::size_t kPlaces = 10;
/// The smallest lettering there is, so that ten places fit the paper.
constexpr TextStyle kBoardLine = theme::kTinyCaption.left();
constexpr TextStyle kBoardEmpty = theme::kSmall.colored(theme::kMuted);
/// A longer name is cut, so that its figure always shows on the line.
constexpr std::size_t kLongestShownName = 14;

std::string shownName(const std::string& name) {
    // Counts code points, not bytes, so a cut never splits an accented letter's encoding.
    const std::vector<std::string_view> letters = protocol::utf8::codePointsOf(name);
    if (letters.size() <= kLongestShownName) return name;
    std::string cut;
    // Keeps thirteen letters, so that with the ellipsis a cut name is fourteen long.
    for (std::size_t i = 0; i + 1 < kLongestShownName; ++i) cut += letters[i];
    return cut + "\u2026";
}

}  // namespace

RankingBoard::RankingBoard(Place place, Art art, Ranking ranking)
    : Picture(std::move(place), std::move(art)),
      ranking(ranking),
      empty_txt(at("empty_txt", kBoardPaper.centre()), kBoardEmpty, "No one yet") {
    pointerEnabled = false;
    empty_txt.visible = false;
    const double left = kBoardPaper.x + kPaperMargin, width = kBoardPaper.width - 2 * kPaperMargin;
    // The paper's 106 less two margins of 3 leaves 100, so each line gets 10; the added half
    // centres it in its strip, from -64 for the first to 26 for the last.
    const double pitch = (kBoardPaper.height - 2 * kPaperMargin) / kPlaces;
    for (std::size_t i = 0; i < kPlaces; ++i) {
        const double y = kBoardPaper.y + kPaperMargin + pitch * (static_cast<double>(i) + 0.5);
        lines_.push_back(&ranking_txt.add<Text>("line", Point{left, y}, kBoardLine, "", TextBox{.width = width}));
    }
}

void RankingBoard::top10loaded(const std::vector<net::Record>& records) {
    // Counts the lines filled, not the records read: if the second of three records is unreadable,
    // the third is shown as number 2.
    std::size_t place = 0;
    for (const net::Record& record : records) {
        if (place == lines_.size()) break;
        // A record that cannot be read takes no place.
        if (!record.fields.isObject() || !record.fields["name"].isText()) continue;
        lines_[place]->setText(std::to_string(place + 1) + "." + shownName(record.fields["name"].text()) + " : " +
                               record.fields[ranking.field].text("0"));
        ++place;
    }
    // Must come before the loop below, which moves place on to the end.
    empty_txt.visible = place == 0;
    for (; place < lines_.size(); ++place) lines_[place]->setText("");
}

std::string RankingBoard::text() const {
    std::string all;
    for (const Text* line : lines_) {
        if (line->text().empty()) break;
        if (!all.empty()) all += '\n';
        all += line->text();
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

/*
 * Keeps one record for each runner and slides the rows to match their order. Removing a runner,
 * setting a score and resetting the scores all end in `refreshOrder`, which sorts the records and
 * then writes texts and positions from them. A record's index is thus its place on the board.
 */
#include "multiplayer/match/overlays/leaderboard.h"

#include <algorithm>

namespace pomvale::multiplayer {
namespace {

constexpr Size kRow{148, 16};
constexpr double kRowPitch = 18;
constexpr Millis kReorderTime = 600ms;
constexpr Millis kFadeTime = 400ms;
constexpr double kFadedAlpha = 0.3;
constexpr const char* kNoScoreYet = "???";

}  // namespace

leaderboard_player::leaderboard_player(Place place, const std::string& name, bool own)
    : Node(std::move(place)),
      plate(at("plate", kRow.width / 2, 0), kRow,
            {own ? theme::kCoin : theme::kPaper, theme::kInk, theme::kThinOutline}, kRow.height / 2),
      name_txt(at("name_txt", 8, 0), theme::kSmall.left(), name, {.width = 98}),
      score_txt(at("score_txt", kRow.width - 8, 0), theme::kSmall.right(), kNoScoreYet) {}

void mp_leaderboard_1018::addPlayer(const std::string& name, unsigned mp_id, bool own) {
    // Computed before the record is added, so a third runner gets y = 18 * 2 = 36, right below the
    // two before it.
    const Point below{0, kRowPitch * records_.size()};
    records_.push_back({add<leaderboard_player>(name, below, name, own), mp_id});
}

void mp_leaderboard_1018::removePlayer(unsigned mp_id) {
    const auto record = std::ranges::find(records_, mp_id, &Record::mp_id);
    // An id without a row is ignored.
    if (record == records_.end()) return;
    record->mc.remove();
    records_.erase(record);
    refreshOrder();
}

void mp_leaderboard_1018::updateHighscore(unsigned mp_id, int score) {
    for (Record& record : records_) {
        if (record.mp_id == mp_id) record.score = score;
    }
    refreshOrder();
}

void mp_leaderboard_1018::setAllToZero() {
    for (Record& record : records_) record.score = kStillRunning;
    refreshOrder();
}

void mp_leaderboard_1018::makeWay(bool inTheWay) {
    // The screen calls this after each change of the race, so a tween starts only when the answer
    // differs from the last one.
    if (std::exchange(faded_, inTheWay) != inTheWay) tween({{alpha, inTheWay ? kFadedAlpha : 1}}, kFadeTime);
}

void mp_leaderboard_1018::refreshOrder() {
    // The sort must be stable, or runners with equal scores, such as all who are still running,
    // would swap rows for no reason. Scores of 120, 99999 and 300 become 99999, 300 and 120, at y
    // 0, 36 / 2 = 18 and 36.
    std::ranges::stable_sort(records_, std::greater{}, &Record::score);
    double rowY = 0;
    for (const Record& record : records_) {
        leaderboard_player& row = *record.mc;
        row.score_txt.setText(record.score >= kStillRunning ? kNoScoreYet : std::to_string(record.score));
        row.tween({{row.y, rowY}}, kReorderTime);
        rowY += kRowPitch;
    }
}

}  // namespace pomvale::multiplayer

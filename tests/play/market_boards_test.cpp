#include "platform/text/text.h"
#include "play/market_games_playground.h"
#include "server/store/auction_bids.h"

namespace pomvale::test {
namespace {

/// Players who read the ranking boards of the market room's bank hall and auction hall.
class MarketBoardsPlay : public MarketGamesPlay {
protected:
    /// The board's lines as the player sees them, from the top.
    static std::vector<std::string> boardLines(Seat& seat, std::string_view board) {
        std::vector<std::pair<double, std::string>> lines;
        for (const drive::VisibleText& text : seat.texts()) {
            if (text.path.find(std::string(board) + ".ranking_txt") != std::string::npos)
                lines.emplace_back(text.centre.y, text.text);
        }
        std::ranges::sort(lines);
        std::vector<std::string> texts;
        for (const auto& line : lines) texts.push_back(line.second);
        return texts;
    }
};

TEST_F(MarketBoardsPlay, EachBoardWritesOneLineARecordInLetteringThatCanBeRead) {
    const std::vector<std::pair<std::string, std::int64_t>> holders{{"bob", 30}, {"ann", 105}, {"cat", 7}};
    for (const auto& [name, tradeCash] : holders) openAccount(name, tradeCash);
    inStore([](server::Transaction& tx) {
        server::auction_bids::add(tx, server::accounts::find(tx, "cat")->id, 4200);
        server::auction_bids::add(tx, server::accounts::find(tx, "bob")->id, 150);
    });

    // Each board stands beyond the first view of its room.
    Seat& ann = inRoom("ann", "bk_a");
    walkTo(ann, {640, 470});
    EXPECT_THAT(boardLines(ann, "richscreen"), testing::ElementsAre("1.ann : 105", "2.bob : 30", "3.cat : 7"));
    for (const Node* line : ann.get("room.background.richscreen.ranking_txt").children()) {
        if (dynamic_cast<const Text&>(*line).text().empty()) continue;
        EXPECT_GE(line->stageBounds().height, pomvale::kSmallestText) << "readable at the room's scale";
    }
    Seat& bob = inRoom("bob", "br_a");
    walkTo(bob, {160, 420});
    EXPECT_THAT(boardLines(bob, "topbidders"), testing::ElementsAre("1.cat : 42", "2.bob : 1.5"));
}

}  // namespace
}  // namespace pomvale::test

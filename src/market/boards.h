#pragma once

#include <string>
#include <vector>

#include "net/object_store.h"
#include "platform/display/picture.h"
#include "platform/text/text.h"

// The boards and picture screens that stand in the market room's art.
namespace pomvale::market {

/// A ranking board on its post: ten places of an index of the object store, read once when the board is built.
class RankingBoard : public Picture {
public:
    /// What a board ranks, and which field of a record it shows beside the name.
    struct Ranking {
        std::string_view table, index, field;
    };

    RankingBoard(Place place, Art art, Ranking ranking);

    const Ranking ranking;
    /// One line a record, in the order the store gave them.
    void top10loaded(const std::vector<net::Record>& records);
    /// What the board reads, a line a place: "1.ann : 12.5".
    std::string text() const;

    /// The lines of the ranking, one text each, from the top.
    Node ranking_txt{at("ranking_txt")};
    /// Shown when the store has no one to rank yet.
    Text empty_txt;

private:
    std::vector<Text*> lines_;
};

/// A big screen of the room, whose picture the room server chooses by number. Until it has one it shows only its
/// own glass.
class BroadScreen : public Picture {
public:
    explicit BroadScreen(Place place);

    /// Shows the picture in the glass, in place of the one before.
    void showPicture(Art picture);
    bool showsPicture() const { return static_cast<bool>(screen.art); }

    /// The loaded picture, fitted into the glass.
    Picture screen;
};

}  // namespace pomvale::market

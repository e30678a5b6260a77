/*
 * Turns the room's texts into the lists that Match works with, and the player's profile into JSON
 * and back. Lists are split at semicolons, and the rows of a table once more at colons. Fields
 * does the reading and gives a default for what is absent, so short lists yield complete records.
 * rankedRows serves both tables: it matches the rows to known players and sorts them best first.
 */
#include "multiplayer/match/match_lists.h"

#include <algorithm>

#include "rules/numbers.h"
#include "rules/strings.h"
#include "shell/account/stats.h"

namespace pomvale::multiplayer {
namespace {

namespace match = protocol::match;

/// The fields of a text. One beyond the end reads as empty.
class Fields {
public:
    explicit Fields(std::string_view text, std::string_view separator = ";") {
        // An empty text has no fields at all, so the loops that run up to size() do nothing.
        if (!text.empty()) fields_ = split(text, separator);
    }

    std::size_t size() const { return fields_.size(); }
    std::string text(std::size_t index) const { return index < size() ? fields_[index] : ""; }
    // A field that is absent or does not start with a number counts as 0.
    int integer(std::size_t index) const { return toInt(parseLeadingInteger(text(index)).value_or(0)); }
    // A negative number turns into a very large id, which is unlikely to match a player.
    unsigned id(std::size_t index) const { return static_cast<unsigned>(integer(index)); }

private:
    std::vector<std::string> fields_;
};

// Rows have the form id:value, and rowOf builds the record from the player and the remaining
// fields. For the round table, "3:10;5:40;9:40" gives players 5, 9 and 3.
template <typename Row>
std::vector<Row> rankedRows(std::string_view text, const std::vector<GamePlayer>& players, auto rowOf, auto merit) {
    std::vector<Row> rows;
    for (const std::string& entry : split(text, ";")) {
        const Fields fields(entry, ":");
        const auto player = std::ranges::find(players, fields.id(0), &GamePlayer::mp_id);
        // An id that is not in players yields no row. That includes a racer whom
        // Match::removeGamePlayer has taken out.
        if (player != players.end()) rows.push_back(rowOf(*player, fields));
    }
    // The sort is stable, so racers with equal merit keep the order in which the room sent them.
    // mpGameOver reads the player's place from this order.
    std::ranges::stable_sort(rows, std::greater{}, merit);
    return rows;
}

}  // namespace

// The keys must match those in encode, because what one game encodes is read here by the others.
MatchProfile MatchProfile::parse(std::string_view json) {
    const Json profile = JSONParse(json);
    return {profile["playername"].text(), profile["stats"]["skin"].text(),
            shell::outfitFromJson(profile["stats"]["outfit"])};
}

std::string MatchProfile::encode() const {
    const Json stats = Json::object({{"skin", skin}, {"outfit", shell::outfitToJson(outfit)}});
    return JSONEncode(Json::object({{"playername", playername}, {"stats", stats}}));
}

// The uids decide how many players there are. A missing name reads as empty, and a missing status
// as 0.
std::vector<ExpectedPlayer> readExpected(std::string_view uids, std::string_view names, std::string_view statuses) {
    const Fields uid(uids), name(names), status(statuses);
    std::vector<ExpectedPlayer> expected;
    for (std::size_t i = 0; i < uid.size(); ++i) {
        // Keeps the cast within the enum: a negative status becomes 0, and one beyond Gone becomes
        // Gone.
        const int presence = std::clamp(status.integer(i), 0, static_cast<int>(match::Presence::Gone));
        expected.push_back({uid.text(i), name.text(i), static_cast<match::Presence>(presence)});
    }
    return expected;
}

std::vector<Starter> readStarters(std::string_view ids, std::string_view xs, std::string_view profiles) {
    const Fields id(ids), x(xs), profile(profiles);
    std::vector<Starter> starters;
    // The three lists run in parallel, and the ids decide the number of starters. A missing x
    // places the starter at 0.
    for (std::size_t i = 0; i < id.size(); ++i) {
        starters.push_back({id.id(i), x.integer(i), MatchProfile::parse(profile.text(i))});
    }
    return starters;
}

std::vector<std::size_t> readCourse(std::string_view groups) {
    const Fields group(groups);
    std::vector<std::size_t> course;
    // The course has kCourseLength entries whatever the text holds: missing ones become group 0,
    // and surplus ones are left unread.
    for (std::size_t i = 0; i < match::kCourseLength; ++i) {
        // Keeps the number between 0 and kGroupCount - 1, so that it names an existing group. A -2
        // becomes 0.
        course.push_back(std::clamp(group.integer(i), 0, match::kGroupCount - 1));
    }
    return course;
}

std::vector<RoundRow> readRoundRows(std::string_view rows, const std::vector<GamePlayer>& players) {
    const auto rowOf = [](const GamePlayer& player, const Fields& fields) {
        return RoundRow{player.n, player.mp_id, fields.integer(1)};
    };
    return rankedRows<RoundRow>(rows, players, rowOf, &RoundRow::points);
}

std::vector<ResultRow> readResultRows(std::string_view rows, const std::vector<GamePlayer>& players) {
    const auto rowOf = [](const GamePlayer& player, const Fields& fields) {
        return ResultRow{player.n, player.mp_id, fields.integer(1), fields.integer(2)};
    };
    // The order follows scoring, while mpGameOver reads gamescore separately to tell whether every
    // round was won.
    return rankedRows<ResultRow>(rows, players, rowOf, &ResultRow::scoring);
}

}  // namespace pomvale::multiplayer

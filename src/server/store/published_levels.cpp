/*
 * Stores published levels and serves them by page, with the counts of votes and runs kept on the
 * level's own row. A search turns its fragment into small letters, counts the matches to learn the
 * number of pages, then fetches one page of ids and looks each of them up with `find`. Fragments
 * of three letters or more go through the index of pieces, shorter ones through a scan of the
 * names. The count and the page query must select the same levels, or the number of pages would
 * not fit the lists.
 */
#include "server/store/published_levels.h"

#include <algorithm>

#include "protocol/utf8.h"
#include "server/refusal.h"
#include "server/runtime/unicode.h"

namespace pomvale::server::published_levels {
namespace {

using protocol::levels::kPageSize;

// One order and its reverse, spelt out as two statements because SQL cannot bind a direction as a
// parameter. The id breaks ties, so levels that rank alike keep a fixed order from page to page.
// In the order by fails, 3 wins and 1 fail rank at -0.25 and an unplayed level at 0, with `max`
// keeping the divisor above zero.
struct PageQueries {
    Sql bestFirst;
    Sql bestLast;
};

// The levels whose names hold the piece `?1`, found through the index of three-letter pieces, of which `?2` is the
// piece as a phrase.
#define POMVALE_INDEXED_MATCH \
    "id IN (SELECT rowid FROM level_name_pieces WHERE level_name_pieces MATCH ?2) AND instr(search_name, ?1)"

/// By `Sort`. Each order is spelt as its index spells it. These read every name, for pieces too short for the index.
constexpr PageQueries kPageQueries[] = {
    {"SELECT id FROM levels WHERE instr(search_name, ?1) ORDER BY published DESC, id DESC LIMIT ?3 OFFSET ?4",
     "SELECT id FROM levels WHERE instr(search_name, ?1) ORDER BY published, id LIMIT ?3 OFFSET ?4"},
    {"SELECT id FROM levels WHERE instr(search_name, ?1) ORDER BY likes - dislikes DESC, id DESC LIMIT ?3 OFFSET ?4",
     "SELECT id FROM levels WHERE instr(search_name, ?1) ORDER BY likes - dislikes, id LIMIT ?3 OFFSET ?4"},
    {"SELECT id FROM levels WHERE instr(search_name, ?1) "
     "ORDER BY -1.0 * fails / max(wins + fails, 1) DESC, id DESC LIMIT ?3 OFFSET ?4",
     "SELECT id FROM levels WHERE instr(search_name, ?1) "
     "ORDER BY -1.0 * fails / max(wins + fails, 1), id LIMIT ?3 OFFSET ?4"},
};

/// The same through the index.
constexpr PageQueries kIndexedPageQueries[] = {
    {"SELECT id FROM levels WHERE " POMVALE_INDEXED_MATCH " ORDER BY published DESC, id DESC LIMIT ?3 OFFSET ?4",
     "SELECT id FROM levels WHERE " POMVALE_INDEXED_MATCH " ORDER BY published, id LIMIT ?3 OFFSET ?4"},
    {"SELECT id FROM levels WHERE " POMVALE_INDEXED_MATCH " ORDER BY likes - dislikes DESC, id DESC LIMIT ?3 OFFSET ?4",
     "SELECT id FROM levels WHERE " POMVALE_INDEXED_MATCH " ORDER BY likes - dislikes, id LIMIT ?3 OFFSET ?4"},
    {"SELECT id FROM levels WHERE " POMVALE_INDEXED_MATCH
     " ORDER BY -1.0 * fails / max(wins + fails, 1) DESC, id DESC LIMIT ?3 OFFSET ?4",
     "SELECT id FROM levels WHERE " POMVALE_INDEXED_MATCH
     " ORDER BY -1.0 * fails / max(wins + fails, 1), id LIMIT ?3 OFFSET ?4"},
};

/// The index knows pieces of three letters and more.
constexpr std::size_t kLeastIndexedLetters = 3;

bool isIndexed(const std::string& fragment) {
    // Counts letters, not bytes: two letters of two bytes each make four bytes but still go to the
    // scan.
    return protocol::utf8::codePoints(fragment) >= kLeastIndexedLetters;
}

/// The piece as one phrase of the index, quoted so that nothing in it is read as the index's own syntax.
std::string asPhrase(const std::string& fragment) {
    std::string phrase = "\"";
    // A quote inside a quoted phrase is written twice: a"b becomes "a""b".
    for (const char letter : fragment) phrase += letter == '"' ? std::string("\"\"") : std::string(1, letter);
    return phrase + "\"";
}

std::int64_t countMatches(Transaction& tx, const std::string& fragment) {
    // `count(*)` yields a row even when nothing matches, so there is a value to dereference.
    if (fragment.empty()) return *tx.db.integer("SELECT count(*) FROM levels");
    if (isIndexed(fragment)) {
        return *tx.db.integer("SELECT count(*) FROM levels WHERE " POMVALE_INDEXED_MATCH, fragment, asPhrase(fragment));
    }
    return *tx.db.integer("SELECT count(*) FROM levels WHERE instr(search_name, ?1)", fragment);
}

#undef POMVALE_INDEXED_MATCH

}  // namespace

void publish(Transaction& tx, AccountId creator, const Submission& submission) {
    // `search_name` goes through the same `inSmallLetters` as the fragment in `browse`; the search
    // ignores case only while both do.
    tx.db.execute("INSERT INTO levels (creator, name, search_name, description, published) VALUES (?, ?, ?, ?, ?)",
                  creator, submission.name, inSmallLetters(submission.name), submission.description, tx.now);
    // The level's text and replay go under the id just given to the row above, so no other insert
    // may come between the two.
    tx.db.execute("INSERT INTO level_files VALUES (?, ?, ?)", tx.db.lastInsertedId(), submission.level,
                  submission.replay);
}

std::optional<Listing> find(Transaction& tx, std::int64_t id) {
    Rows row = tx.db.query(
        "SELECT levels.name, description, accounts.name, published, likes, dislikes, wins, fails "
        "FROM levels JOIN accounts ON accounts.id = creator WHERE levels.id = ?",
        id);
    if (!row.next()) return std::nullopt;
    return Listing{.id = id,
                   .name = row.text(0),
                   .description = row.text(1),
                   .creator = protocol::userIdOf(row.text(2)),
                   .published = row.integer(3),
                   .likes = row.integer(4),
                   .dislikes = row.integer(5),
                   .wins = row.integer(6),
                   .fails = row.integer(7)};
}

Page browse(Transaction& tx, const Search& search) {
    const std::string fragment = inSmallLetters(search.fragment);
    // Rounds up: with pages of 10, 21 matches would make 3 pages, and no match makes 0. A page out
    // of range comes back with this count and an empty list.
    Page page{.pages = (countMatches(tx, fragment) + kPageSize - 1) / kPageSize, .list = {}};
    if (search.page < 0 || search.page >= page.pages) return page;

    const bool indexed = isIndexed(fragment);
    // The sort's number picks the row, so both tables must keep the order of `Sort`.
    const PageQueries& queries = (indexed ? kIndexedPageQueries : kPageQueries)[static_cast<int>(search.sort)];
    // The plain queries have no ?2, but a value is bound there so that limit and offset keep their
    // places as ?3 and ?4.
    Rows ids = tx.db.query(search.bestFirst ? queries.bestFirst : queries.bestLast, fragment,
                           indexed ? asPhrase(fragment) : std::string(), kPageSize, search.page * kPageSize);
    while (ids.next()) page.list.push_back(find(tx, ids.integer(0)).value());
    return page;
}

std::optional<std::string> levelText(Transaction& tx, std::int64_t id) {
    return tx.db.text("SELECT level FROM level_files WHERE id = ?", id);
}

Published countBy(Transaction& tx, AccountId creator) {
    constexpr std::int64_t kDay = 24 * 60 * 60;
    // `sum` over no rows is NULL, hence the `coalesce` for an account without levels. A level
    // published exactly 24 hours ago no longer counts towards the day.
    Rows rows = tx.db.query("SELECT count(*), coalesce(sum(published > ?), 0) FROM levels WHERE creator = ?",
                            tx.now - kDay, creator);
    rows.next();
    return {.lastDay = rows.integer(1), .ever = rows.integer(0)};
}

bool countRun(Transaction& tx, std::int64_t id, bool won) {
    // `won` and its negation count as 1 and 0, so one of the two counters rises. An unknown id
    // changes no row, which gives false.
    return tx.db.execute("UPDATE levels SET wins = wins + ?, fails = fails + ? WHERE id = ?", won, !won, id) > 0;
}

bool vote(Transaction& tx, std::int64_t id, AccountId account, bool liked) {
    const auto earlier = tx.db.integer("SELECT liked FROM level_votes WHERE level = ? AND account = ?", id, account);
    // Takes the earlier vote back while adding the new one. A dislike turned into a like adds 1 -
    // 0 to the likes and 0 - 1 to the dislikes; the same vote again adds 0 to both. Without an
    // earlier vote both comparisons are false.
    if (tx.db.execute("UPDATE levels SET likes = likes + ?, dislikes = dislikes + ? WHERE id = ?",
                      liked - (earlier == 1), !liked - (earlier == 0), id) == 0) {
        return false;
    }
    // Written only once the update has found the level, so an unknown id leaves no vote behind.
    tx.db.execute("INSERT OR REPLACE INTO level_votes VALUES (?, ?, ?)", id, account, liked);
    return true;
}

}  // namespace pomvale::server::published_levels

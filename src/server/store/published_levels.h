#pragma once

#include <vector>

#include "protocol/web/levels.h"
#include "server/store/transaction.h"

/// The levels that everybody can browse, with their votes and the outcomes of their runs.
namespace pomvale::server::published_levels {

struct Submission {
    std::string name;
    std::string description;
    std::string level;
    std::string replay;
};

struct Listing {
    std::int64_t id;
    std::string name;
    std::string description;
    /// A user id.
    std::string creator;
    std::int64_t published, likes, dislikes, wins, fails;
};

struct Search {
    /// A part of the name, in any case.
    std::string fragment;
    protocol::levels::Sort sort;
    /// The newest, best liked or least failed level comes first; else last.
    bool bestFirst;
    /// Counts from 0.
    std::int64_t page;
};

struct Page {
    /// How many pages the search has.
    std::int64_t pages = 0;
    std::vector<Listing> list;
};

void publish(Transaction& tx, AccountId creator, const Submission& submission);

struct Published {
    std::int64_t lastDay, ever;
};
/// How many levels the account has published within the last 24 hours, and in all.
Published countBy(Transaction& tx, AccountId creator);
std::optional<Listing> find(Transaction& tx, std::int64_t id);
Page browse(Transaction& tx, const Search& search);
std::optional<std::string> levelText(Transaction& tx, std::int64_t id);

// These two tell whether there is such a level.
/// Counts a win or a fail of the level. The caller has proven the run and counts it once.
bool countRun(Transaction& tx, std::int64_t id, bool won);
/// Takes the place of the account's earlier vote.
bool vote(Transaction& tx, std::int64_t id, AccountId account, bool liked);

}  // namespace pomvale::server::published_levels

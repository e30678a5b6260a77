#pragma once

#include <string>
#include <vector>

#include "catalog/outfit.h"
#include "platform/io/json.h"

namespace pomvale::shell {

/// An item lent for a time.
struct Borrow {
    std::string id;
    double expiry = 0;  ///< Unix seconds.
};

/// What the player has run, jumped and kicked in all their runs.
struct LifetimeTotals {
    double all_meters = 0;
    double all_jumps = 0;
    double all_ninjakicks = 0;
};

/// The keys that the run writes: its records and totals.
struct RunStats {
    double highscore = 0;
    double highscore_jumps = 0;
    std::string hs_ts;
    double combo_highscore = 0;
    std::string cs_ts;
    double fbbest = 0;  ///< The best football distance.
    int rounds = 0;
    LifetimeTotals progress_stats;
};

/// The keys of the races.
struct MultiplayerStats {
    int mp_won = 0;
    int mp_lost = 0;
};

/// The keys that the item services write.
struct ItemStats {
    std::vector<Borrow> borrows;
    int scchips = 0;
    std::string sccs;  ///< The check text of `scchips`.
    std::vector<std::string> rs_sel;
    bool summer23 = false;   ///< The welcome set was received.
    bool iwd16 = false;      ///< The green hair was received.
    bool rec_items = false;  ///< Items that another player sent are waiting.
};

/// The keys of trading.
struct MarketStats {
    int deals_today = 0;
};

/// The player's stored object, its keys grouped by the part of the game that writes them. Each field has the name of
/// its key. Whatever is missing or of the wrong type reads as the default given here, and keys that this version does
/// not know are written back as they were read.
struct Stats {
    static Stats fromJson(const Json& stored);
    Json toJson() const;

    // The account's and the shell's own.
    std::string fbname;
    std::string locale;
    double last_played = 0;  ///< Unix seconds of the last login.
    int level = 1;
    double xp = 0;
    int prestige = 0;
    std::vector<std::string> achievements;
    std::string skin;  ///< Empty until the player has chosen a colour.
    std::string bg;
    catalog::Outfit outfit;
    std::vector<std::string> news;
    /// The player's role, under the key "mp_permissions" (see `protocol::permission`): below 0 barred from
    /// multiplayer, 0 ordinary, above 0 staff and VIPs. Only the backend changes it.
    int role = 0;
    bool banned = false;
    std::string ban_reason;
    double ban_date = 0;

    RunStats run;
    MultiplayerStats multiplayer;
    ItemStats items;
    MarketStats market;

    /// The object as it was loaded.
    Json loaded;
};

/// An outfit as records and messages carry it: an object from slot name to item id.
catalog::Outfit outfitFromJson(const Json& json);
Json outfitToJson(const catalog::Outfit& outfit);

}  // namespace pomvale::shell

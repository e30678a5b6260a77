#include <fmt/core.h>

#include "protocol/web/trust_points.h"
#include "server/backend.h"
#include "server/store/accounts.h"
#include "server/store/trust_points.h"
#include "server/web/routes.h"

namespace pomvale::server {
namespace {

using namespace protocol::trust;

/// "pointsLeft:unread:partnerName" for the caller; the partner's name is "" for a user id that nobody has. The
/// `uid` of the query is the caller's own as the game knows it, and not read: the token says who calls.
void myStats(Call& call) {
    call.replyFromStore([caller = call.player().id, partner = call.query(kPartnerKey)](Transaction& tx) {
        const auto found = accounts::findByUserId(tx, partner);
        const std::int64_t left = trust_points::pointsLeft(tx, caller);
        const std::int64_t unread = trust_points::takeUnread(tx, caller);
        return HttpResponse{
            fmt::format("{1}{0}{2}{0}{3}", kFieldSeparator, left, unread, found ? found->name : std::string())};
    });
}

/// One point from the caller to the recipient for a deal of theirs that neither the `access_token` text nor
/// anything else but the login names; 403 when there is none to rate.
void give(Call& call) {
    call.replyFromStore([caller = call.player().id, recipient = call.query(kRecipientKey)](Transaction& tx) {
        const auto found = accounts::findByUserId(tx, recipient);
        if (!found || found->id == caller) throw Refusal("There is no deal of yours with that trader to rate.", 403);
        trust_points::give(tx, caller, found->id);
        return HttpResponse{"ok"};
    });
}

/// "trust:reports" of any user; "0:0" for one that nobody has.
void stats(Call& call) {
    call.replyFromStore([user = call.query(kUidKey)](Transaction& tx) {
        const auto found = accounts::findByUserId(tx, user);
        const trust_points::Score score = found ? trust_points::score(tx, found->id) : trust_points::Score{};
        return HttpResponse{fmt::format("{1}{0}{2}", kFieldSeparator, score.points, score.reports)};
    });
}

}  // namespace

Routes trustRoutes() {
    return {
        {Method::Get, kMyStatsPath, myStats},
        {Method::Get, kGivePath, give},
        {Method::Get, kStatsPath, stats},
    };
}

}  // namespace pomvale::server

#include <nlohmann/json.hpp>

#include "protocol/rooms/lottery.h"
#include "protocol/web/calendar.h"
#include "protocol/web/lottery.h"
#include "server/backend.h"
#include "server/store/calendar.h"
#include "server/store/lottery.h"
#include "server/web/reward_picture.h"
#include "server/web/routes.h"

namespace pomvale::server {
namespace {

using namespace protocol::lottery;

/// Whatever goes wrong is answered "x": no login, an unknown pot, or no free ticket.
void putTicket(Call& call) {
    if (!call.caller) return call.reply({std::string(kNotPut)});
    call.backend.store.transact(
        [account = call.caller->id, pot = call.query(kPotKey), seed = call.backend.random()](Transaction& tx) {
            lottery::drawDue(tx, seed);
            const lottery::PotCounts counts = lottery::put(tx, account, pot);
            return HttpResponse{nlohmann::json{{"tip", counts.tickets}, {"mtip", counts.mine}}.dump()};
        },
        call.reply, [reply = call.reply](const Refusal&) { reply({std::string(kNotPut)}); });
}

void showReward(Call& call) {
    if (lottery::potName(call.wildcard).empty()) notFound();
    call.reply({.body = rewardPictureJpeg(call.wildcard), .contentType = "image/jpeg"});
}

void showCalendar(Call& call) {
    call.replyFromStore([account = call.player().id](Transaction& tx) {
        nlohmann::json doors = nlohmann::json::array();
        for (const auto& item : calendar::doorsOf(tx, account)) {
            doors.push_back(item ? nlohmann::json(*item) : nlohmann::json());
        }
        return HttpResponse{doors.dump()};
    });
}

}  // namespace

Routes rewardRoutes() {
    static const std::string rewardPath = std::string(kRewardPathStart) + "*" + std::string(kRewardPathEnd);
    return {
        {Method::Get, kPutTicketPath, putTicket},
        {Method::Get, rewardPath, showReward},
        {Method::Get, protocol::calendar::kCalendarPath, showCalendar},
    };
}

}  // namespace pomvale::server

/*
 * Answers the game's requests about challenges: finding an opponent, sending, listing, deleting
 * and deciding coin challenges, and listing the daily ones. Handlers that need the store check the
 * request first, then pass replyFromStore a lambda that owns copies of its values, as it may run
 * after the Call is gone. A guest gets the noauth text from search, send and fetch, but a 401
 * refusal from remove and reportResult. Results take another path, through settleByProof, where
 * the run's proof decides.
 */
#include <fmt/core.h>
#include <openssl/evp.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "protocol/names.h"
#include "protocol/web/challenges.h"
#include "server/backend.h"
#include "server/store/accounts.h"
#include "server/store/coin_challenges.h"
#include "server/store/daily_challenges.h"
#include "server/web/challenge_proofs.h"
#include "server/web/routes.h"
#include "server/web/signature.h"

namespace pomvale::server {
namespace {

using namespace protocol::challenges;

/// The number that the whole text spells, if it does.
std::optional<std::int64_t> numberIn(std::string_view text) {
    std::int64_t number = 0;
    // from_chars stops at the first character that does not fit, so the end is compared as well:
    // "12a", " 12", "+5" and an empty text give nothing, while "-5" is read. A number too large
    // for 64 bits comes back as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::int64_t requiredNumber(const Call& call, const char* key) {
    // A missing key reads as an empty text and so gets the same refusal as a malformed number.
    const auto number = numberIn(call.query(key));
    if (!number) throw Refusal(fmt::format("Expected a whole number for {}.", key));
    return *number;
}

std::string base64(std::string_view text) {
    // Four characters for each three bytes begun, plus one for the zero that EVP_EncodeBlock
    // writes at the end. A name of 5 bytes gets 4 * 2 + 1 = 9.
    std::string encoded(4 * ((text.size() + 2) / 3) + 1, '\0');
    const int size =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // The returned size leaves out the closing zero, so this cuts it off: 8 characters remain of
    // the 9.
    encoded.resize(static_cast<std::size_t>(size));
    return encoded;
}

/// "QUERY;found;UID;NAME;1" or "QUERY;none". The query comes back as it came, so a game knows which search is
/// answered; a name never holds the separator, so a query that does finds nobody.
void search(Call& call) {
    std::string query = call.query(kQueryKey);
    if (!call.caller) return call.reply({fmt::format("{}{}{}", query, kFieldSeparator, kNoAuth)});
    call.replyFromStore([caller = call.caller->id, query = std::move(query)](Transaction& tx) {
        const auto found = accounts::findInAnySpelling(tx, query);
        // Callers who search for themselves get the same answer as for a name that does not exist.
        if (!found || found->id == caller) return HttpResponse{fmt::format("{}{}{}", query, kFieldSeparator, kNone)};
        // Argument 0 is the separator, used between all fields. The name goes out as the account
        // has it, which may differ from the spelling searched for.
        return HttpResponse{fmt::format("{1}{0}{2}{0}{3}{0}{4}{0}{5}", kFieldSeparator, query, kFound,
                                        protocol::userIdOf(found->name), found->name, kFoundFlag)};
    });
}

/// Answers "ok", "toomany" or "noauth" with status 200, as the game shows each; a request that no honest game
/// sends is refused.
void send(Call& call) {
    if (!call.caller) return call.reply({std::string(kNoAuth)});
    const std::string opponent = call.query(kOpponentKey);
    // The signature covers the query texts as they came, joined in this order with the salt last,
    // so it must be built before any number is parsed: "07" and "7" sign differently. A change of
    // order here makes every game's signature fail.
    const std::string signedText = opponent + call.query(kScoreKey) + call.query(kStakeKey) + call.query(kNotifyKey) +
                                   call.backend.options.challengeSalt;
    if (call.query(kSignatureKey) != md5Hex(signedText)) throw Refusal("The challenge is not signed.", 403);
    const std::int64_t target = requiredNumber(call, kScoreKey);
    const std::int64_t stake = requiredNumber(call, kStakeKey);
    const std::int64_t type = requiredNumber(call, kTypeKey);
    const std::string notify = call.query(kNotifyKey);
    if (target < 0) throw Refusal("There is no such target.");
    if (stake < kLowestStake || stake > kHighestStake)
        throw Refusal(fmt::format("A stake is {} to {} coins.", kLowestStake, kHighestStake));
    // Compared as numbers, so that the cast to ChallengeType below can only yield one of these two
    // kinds.
    if (type != static_cast<std::int64_t>(ChallengeType::Score) &&
        type != static_cast<std::int64_t>(ChallengeType::BoxJumps)) {
        throw Refusal("There is no such kind of challenge.");
    }
    if (notify != "0" && notify != "1") throw Refusal("Expected 0 or 1.");
    call.replyFromStore([sender = call.caller->id, opponent, target, stake, type](Transaction& tx) {
        const auto receiver = accounts::findByUserId(tx, opponent);
        // Unknown players and the sender's own id share one refusal.
        if (!receiver || receiver->id == sender) throw Refusal("There is no such player to challenge.", 404);
        // Counted before this challenge is stored: with kChallengesPerHour already sent the next
        // is turned away, with one fewer it still goes out.
        if (coin_challenges::sentInLastHour(tx, sender) >= kChallengesPerHour)
            return HttpResponse{std::string(kTooMany)};
        coin_challenges::send(tx, {.sender = sender,
                                   .receiver = receiver->id,
                                   .type = static_cast<ChallengeType>(type),
                                   .target = target,
                                   .stake = stake});
        return HttpResponse{std::string(kOk)};
    });
}

/// The challenges received, "<:>", those sent; each entry followed by "|". Received: id;uid;score;coins;ts;type.
/// Sent: id;cuid;score;coins;ts;type;state;name;paid, the name in Base64 and paid the coins that a finished one moved.
void fetch(Call& call) {
    if (!call.caller) return call.reply({std::string(kNoAuth)});
    call.replyFromStore([account = call.caller->id](Transaction& tx) {
        std::string list;
        for (const auto& challenge : coin_challenges::received(tx, account)) {
            list += fmt::format("{1}{0}{2}{0}{3}{0}{4}{0}{5}{0}{6}{7}", kFieldSeparator, challenge.id,
                                protocol::userIdOf(challenge.other.name), challenge.target, challenge.stake,
                                challenge.sent, static_cast<std::int64_t>(challenge.type), kEntryEnd);
        }
        // Written even when a list is empty, so that a game can split the answer here: with
        // nothing received and nothing sent, the answer is "<:>" alone.
        list += kPartSeparator;
        for (const auto& challenge : coin_challenges::sentForListing(tx, account)) {
            // The fields are read by position, so their order is part of the format. Base64 uses
            // none of the separator characters, so the encoded name cannot break an entry apart.
            list +=
                fmt::format("{1}{0}{2}{0}{3}{0}{4}{0}{5}{0}{6}{0}{7}{0}{8}{0}{9}{10}", kFieldSeparator, challenge.id,
                            protocol::userIdOf(challenge.other.name), challenge.target, challenge.stake, challenge.sent,
                            static_cast<std::int64_t>(challenge.type), static_cast<std::int64_t>(challenge.state),
                            base64(challenge.other.name), challenge.paid, kEntryEnd);
        }
        return HttpResponse{std::move(list)};
    });
}

/// Ends one of the caller's open challenges; any other is not found.
void finishAs(Call& call, AccountId account, ChallengeState state) {
    // The id is parsed while the lambda is being made, so a bad one is refused before any
    // transaction starts.
    call.replyFromStore([account, id = requiredNumber(call, kIdKey), state](Transaction& tx) {
        if (!coin_challenges::finish(tx, account, id, state)) notFound();
        return HttpResponse{std::string(kOk)};
    });
}

void remove(Call& call) {
    // Deleting is finishing with the state Deleted. Won and Lost do not come this way; they need a
    // proof.
    finishAs(call, call.player().id, ChallengeState::Deleted);
}

/// A received challenge's result, with the ticket and proof of the run that decides it posted beside.
void reportResult(Call& call) {
    call.player();  // a guest is refused before anything else
    // Signed over the access token with a salt of its own, so a signature made for send does not
    // serve here.
    if (call.query(kSignatureKey) !=
        md5Hex(call.query(protocol::web::kAccessTokenKey) + call.backend.options.challengeResultSalt)) {
        throw Refusal("The result is not signed.", 403);
    }
    // State and publish must be well-formed, but neither is handed on to settleByProof.
    const std::int64_t state = requiredNumber(call, kStateKey);
    if (state != static_cast<std::int64_t>(ChallengeState::Won) &&
        state != static_cast<std::int64_t>(ChallengeState::Lost)) {
        throw Refusal("There is no such result.");
    }
    const std::string publish = call.query(kPublishKey);
    if (publish != "0" && publish != "1") throw Refusal("Expected 0 or 1.");
    // The result comes from the run's proof; the state that the game claims decides nothing.
    const Fields posted = call.form();
    const auto field = [&posted](const char* key) {
        const auto found = posted.find(key);
        return found == posted.end() ? std::string() : found->second;
    };
    // An absent ticket reads as an empty text, which is no number, so it is refused like a garbled
    // one.
    const std::optional<std::int64_t> ticket = numberIn(field(kTicketKey));
    if (!ticket) throw Refusal("That result has no run.", 403);
    // A missing proof is passed on as an empty text and left for the replay step to judge.
    settleByProof(call, {.challenge = requiredNumber(call, kIdKey), .ticket = *ticket, .proof = field(kProofKey)});
}

// Open to guests, and answered at once without the store: the list follows from the server's
// clock.
void dailyList(Call& call) {
    auto list = nlohmann::json::array();
    for (const auto& challenge : daily_challenges::ofDay(call.backend.clock.unixTime())) {
        nlohmann::json entry{{kDailyIdField, challenge.id},
                             {kDailyTypeField, challenge.type},
                             {kDailyRewardField, challenge.reward},
                             {kDailyRewardNameField, challenge.rewardName}};
        // The field is left out when there is no requirement, so a reader must expect entries
        // without it.
        if (!challenge.required.empty()) entry[kDailyRequiredField] = challenge.required;
        list.push_back(std::move(entry));
    }
    call.reply({.body = list.dump(), .contentType = "application/json"});
}

}  // namespace

Routes challengeRoutes() {
    // A Route holds a single method, so a result that may come by GET or POST needs two entries.
    return {
        {Method::Get, kSearchPath, search},       {Method::Get, kSendPath, send},
        {Method::Get, kFetchPath, fetch},         {Method::Get, kDeletePath, remove},
        {Method::Get, kResultPath, reportResult}, {Method::Post, kResultPath, reportResult},
        {Method::Get, kDailyListPath, dailyList},
    };
}

}  // namespace pomvale::server

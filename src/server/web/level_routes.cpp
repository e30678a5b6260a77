/*
 * Serves a player's own saved levels and the published ones: saving, loading, publishing,
 * browsing, votes and reports of played runs. Handlers read and check the request's fields first,
 * then capture the values into a store transaction that builds the reply. Text that is not a
 * number becomes -1, which a handler refuses, replaces or passes on as an id. A played run takes
 * another path: it goes to countByProof, which replays the proof before anything is counted.
 */
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "protocol/utf8.h"
#include "protocol/web/levels.h"
#include "server/backend.h"
#include "server/store/level_saves.h"
#include "server/store/published_levels.h"
#include "server/web/level_proofs.h"
#include "server/web/routes.h"

namespace pomvale::server {
namespace {

using namespace protocol::levels;

constexpr const char* kLevelTooLarge = "That level is too large.";

/// The number that the whole text spells, or else -1, which is no id, slot or page.
std::int64_t numberIn(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that does not fit, so the end check turns "12a" into
    // -1; empty text fails with an error and gives -1 too. A written "-5" comes through as -5,
    // which is why slot and ticket are tested for being below zero.
    return error == std::errc() && end == text.data() + text.size() ? number : -1;
}

// Other text, such as "true" or an empty value, throws a Refusal instead of counting as 0.
bool flagIn(std::string_view text) {
    if (text != "0" && text != "1") throw Refusal("Expected 0 or 1.");
    return text == "1";
}

// Relies on notFound() not returning, because the text is dereferenced right after it.
HttpResponse orNotFound(std::optional<std::string> text) {
    if (!text) notFound();
    return {std::move(*text)};
}

HttpResponse okIfFound(bool found) {
    if (!found) notFound();
    return {"ok"};
}

void listSaves(Call& call) {
    call.replyFromStore([account = call.player().id](Transaction& tx) {
        std::string list;
        for (const auto& save : level_saves::list(tx, account)) {
            // The separator is left out before the first entry: saves 1 and 2 with saved values 10
            // and 20 give "1:10;2:20", and no saves give an empty body.
            list += fmt::format("{}{}:{}", list.empty() ? "" : ";", save.id, save.saved);
        }
        return HttpResponse{list};
    });
}

void loadSave(Call& call) {
    call.replyFromStore([account = call.player().id, id = numberIn(call.query(kSaveIdKey))](Transaction& tx) {
        return orNotFound(level_saves::load(tx, account, id));
    });
}

void save(Call& call) {
    const AccountId account = call.player().id;
    Fields form = call.form();
    // A form without a slot yields empty text here and so -1, which the range check refuses. Valid
    // slots run from 0 to kSaveSlots - 1.
    const std::int64_t slot = numberIn(form[kSlotKey]);
    if (slot < 0 || slot >= kSaveSlots) throw Refusal("There is no such slot.");
    if (!form.contains(kLevelDataKey)) throw Refusal("The level is missing.");
    if (form[kLevelDataKey].size() > kLongestLevel) throw Refusal(kLevelTooLarge, 413);
    // The text is moved out of the form here, so the checks that read it have to stay above.
    call.replyFromStore([account, slot, level = std::move(form[kLevelDataKey])](Transaction& tx) {
        level_saves::save(tx, account, slot, level);
        return HttpResponse{fmt::format("ok:{}", tx.now)};
    });
}

/// Null when there is none.
const char* objectionTo(const published_levels::Submission& submission) {
    const auto longerThan = [](const std::string& text, std::size_t characters) {
        constexpr std::size_t kMostBytesEach = 4;
        // UTF-8 takes at most four bytes for a code point, so the byte cap cannot refuse
        // well-formed text that keeps the character limit: a limit of 10 characters allows 40
        // bytes.
        return protocol::utf8::codePoints(text) > characters || text.size() > characters * kMostBytesEach;
    };
    if (protocol::utf8::codePoints(submission.name) < kShortestName) return kNameTooShort;
    if (longerThan(submission.name, kLongestName)) return "That name is too long.";
    if (longerThan(submission.description, kLongestDescription)) return "That description is too long.";
    // Level and replay are measured in bytes, while name and description are counted in code
    // points.
    if (submission.level.size() < kShortestLevel) return "That level is too empty. Add a few more props!";
    if (submission.level.size() > kLongestLevel) return kLevelTooLarge;
    if (submission.replay.size() < kShortestReplay) return kNoReplay;
    if (submission.replay.size() > kLongestReplay) return "That test run is too long.";
    return nullptr;
}

/// The game shows the text of an answer but not that of a failure, so here a refusal is an answer.
void publish(Call& call) {
    // Tests the caller directly, because player() would refuse a guest with a failure whose text
    // the game does not show.
    if (!call.caller) return call.reply({"Log in to publish your level."});
    Fields form = call.form();
    published_levels::Submission submission{.name = std::move(form[kLevelNameKey]),
                                            .description = std::move(form[kDescriptionKey]),
                                            .level = std::move(form[kLevelDataKey]),
                                            .replay = std::move(form[kReplayDataKey])};
    if (const char* objection = objectionTo(submission)) return call.reply({objection});
    call.replyFromStore([creator = call.caller->id, submission = std::move(submission),
                         perDay = call.backend.options.levelsPerDay,
                         perAccount = call.backend.options.levelsPerAccount](Transaction& tx) {
        // Counting and publishing share one transaction. With perDay at 5, a creator who has 4
        // today may publish the fifth, and the next attempt finds 5 and is turned away.
        const auto [today, ever] = published_levels::countBy(tx, creator);
        if (today >= perDay)
            return HttpResponse{fmt::format("You can publish {} levels a day. Come back tomorrow!", perDay)};
        if (ever >= perAccount)
            return HttpResponse{fmt::format("You have published {} levels, the most there can be.", ever)};
        published_levels::publish(tx, creator, submission);
        return HttpResponse{"ok"};
    });
}

HttpResponse answerOf(const published_levels::Page& page) {
    auto list = nlohmann::json::array();
    for (const auto& level : page.list) {
        list.push_back({{kIdField, level.id},
                        {kNameField, level.name},
                        {kDescriptionField, level.description},
                        {kPublishedField, level.published},
                        {kLikesField, level.likes},
                        {kDislikesField, level.dislikes},
                        {kWinsField, level.wins},
                        {kFailsField, level.fails},
                        {kCreatorField, level.creator}});
    }
    const nlohmann::json answer{{kPagesField, page.pages}, {kListField, std::move(list)}};
    // The default error handler of dump throws on invalid UTF-8; replace puts a substitute
    // character there, so one bad name or description cannot fail the whole page.
    return {.body = answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
            .contentType = "application/json"};
}

void browse(Call& call) {
    if (call.queryFields.contains(kIdKey)) {
        return call.replyFromStore([id = numberIn(call.query(kIdKey))](Transaction& tx) {
            const auto level = published_levels::find(tx, id);
            // An unknown id answers with an empty page rather than as not found, so the reply
            // keeps the same JSON shape as a search.
            return answerOf(level ? published_levels::Page{1, {*level}} : published_levels::Page{});
        });
    }
    const auto sort = std::ranges::find(kSortNames, call.query(kSortKey));
    // The position in kSortNames is cast straight to Sort, so names and enumerators must stay in
    // the same order. An unknown name sorts by date, any ascending value but "0" means best first,
    // and a missing or unreadable page becomes 0.
    const published_levels::Search search{
        .fragment = call.query(kSearchKey),
        .sort = sort == kSortNames.end() ? Sort::Date : static_cast<Sort>(sort - kSortNames.begin()),
        .bestFirst = call.query(kAscendingKey) != "0",
        .page = std::max<std::int64_t>(0, numberIn(call.query(kPageKey)))};
    call.replyFromStore([search](Transaction& tx) { return answerOf(published_levels::browse(tx, search)); });
}

void serveFile(Call& call) {
    call.replyFromStore(
        [id = numberIn(call.wildcard)](Transaction& tx) { return orNotFound(published_levels::levelText(tx, id)); });
}

/// Only a player's proven runs count, each once; the outcome that the game claims decides nothing.
void reportRun(Call& call) {
    call.player();  // a guest is refused before anything else
    // The flag's value is dropped, but the call still refuses a request whose flag is malformed.
    flagIn(call.query(kWonKey));
    const Fields posted = call.form();
    const auto field = [&posted](const char* key) {
        const auto found = posted.find(key);
        return found == posted.end() ? std::string() : found->second;
    };
    // A field that was not posted reads as empty text and so as -1: a report without a ticket is
    // refused here, before any replay is queued.
    const std::int64_t ticket = numberIn(field(kTicketKey));
    if (ticket < 0) throw Refusal("That run is not proven.", 403);
    countByProof(call, {.level = numberIn(call.query(kIdKey)), .ticket = ticket, .proof = field(kProofKey)});
}

void vote(Call& call) {
    const AccountId account = call.player().id;
    // Id and flag are parsed while the capture is built, so a malformed flag is refused before the
    // store is asked.
    call.replyFromStore([account, id = numberIn(call.query(kIdKey)), liked = flagIn(call.query(kVoteKey))](
                            Transaction& tx) { return okIfFound(published_levels::vote(tx, id, account, liked)); });
}

}  // namespace

Routes levelRoutes() {
    return {
        {Method::Get, kSaveListPath, listSaves}, {Method::Get, kLoadPath, loadSave},
        {Method::Post, kSavePath, save},         {Method::Post, kPublishPath, publish},
        {Method::Get, kBrowsePath, browse},      {Method::Get, kFilePath, serveFile},
        {Method::Get, kPlayPath, reportRun},     {Method::Post, kPlayPath, reportRun},
        {Method::Get, kVotePath, vote},
    };
}

}  // namespace pomvale::server

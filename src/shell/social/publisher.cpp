/*
 * Sends posters, inventories, levels and scores to the web service. Pictures go through upload(),
 * which puts the fields in the query because the JPEG fills the body; the rest go through
 * publish() as plain requests. Both append the access token and turn the caller's callback into a
 * pair of handlers, one for the answer and one for the failure. The constructor ties new
 * highscores to publish(), so they need no caller.
 */
#include "shell/social/publisher.h"

#include "platform/paint/image.h"
#include "protocol/web/sharing.h"
#include "shell/game_root.h"

namespace pomvale::shell {
namespace {

using namespace protocol::sharing;

constexpr int kJpegQuality = 85;

/// Any answer but "ok" asks a hosting page to share a link or to get a permission, and there is no such page.
net::WebService::OnText publish_rec(Publisher::Callback done) {
    return [done = std::move(done)](const std::string& answer) {
        // Highscores are posted with an empty callback, and calling an empty std::function throws,
        // hence the test here and in tellFailure.
        if (done && answer == "ok") done(true);
    };
}

net::OnError tellFailure(Publisher::Callback done) {
    return [done = std::move(done)](const net::Error&) {
        if (done) done(false);
    };
}

}  // namespace

Publisher::Publisher(GameRoot& root) : root_(root), scope_(root.scheduler()) {
    // A new highscore takes another path than publishScore(), with the same signed fields.
    root.account.highscoreSet.connect(scope_,
                                      [this](double score) { publish(kAchieveScorePath, signedScore(score), {}); });
}

void Publisher::publishOutfit(const std::string& headline, const std::string& additional, const Image& image,
                              Callback done) {
    upload(kShareOutfitPath, {{kHeadlineKey, headline}, {kDescriptionKey, additional}}, image, kPostersGallery,
           std::move(done));
}

void Publisher::publishInventory(const InventoryCounts& counts, const Image& image, Callback done) {
    // A category without items is sent as "0" and not left out.
    const auto field = [](const char* key, int count) { return FormField(key, std::to_string(count)); };
    upload(kShareInventoryPath,
           {field(kNormalsKey, counts.normals), field(kPremsKey, counts.prems), field(kRaresKey, counts.rares),
            field(kEventRaresKey, counts.eventrares), field(kUltraRaresKey, counts.ultrarares)},
           image, kInventoriesGallery, std::move(done));
}

void Publisher::publishLevel(Callback done) {
    const auto& stats = root_.account.stats;
    // Before the stats are there nothing is posted and `done` is not called.
    if (!stats) return;
    publish(kPostLevelPath,
            {{kLevelKey, std::to_string(stats->level)},
             {kPrestigeKey, std::to_string(stats->prestige)},
             {kRoundsKey, std::to_string(stats->run.rounds)},
             {kFirstNameKey, root_.page.find("first_name").value_or(root_.account.fbname)}},
            std::move(done));
}

void Publisher::publishScore(double score, Callback done) {
    publish(kPostScorePath, signedScore(score), std::move(done));
}

void Publisher::upload(std::string_view path, Form query, const Image& image, std::string_view gallery, Callback done) {
    const std::string& name = root_.account.fbname;
    query.emplace_back(protocol::web::kAccessTokenKey, name);
    // The address depends only on the gallery and the player's name, so it can be told before the
    // post has been answered.
    root_.alert(root_.client.web.url(std::string(gallery) + pathSegment(name + ".jpg")));
    // `done` is copied into both handlers, since either may be the one that runs.
    root_.client.web.postBody(scope_, withQuery(path, query), "application/octet-stream", image.jpeg(kJpegQuality),
                              publish_rec(done), tellFailure(done));
}

void Publisher::publish(std::string_view path, Form query, Callback done) {
    query.emplace_back(protocol::web::kAccessTokenKey, root_.account.fbuid);
    root_.client.web.get(scope_, path, query, publish_rec(done), tellFailure(done));
}

Form Publisher::signedScore(double score) const {
    // The md5 covers the score's text followed by the salt, in that order, and must be made from
    // the same value that is sent beside it.
    return {{kScoreKey, score}, {kSignatureKey, md5(numberText(score) + root_.settings.scoreSalt)}};
}

}  // namespace pomvale::shell

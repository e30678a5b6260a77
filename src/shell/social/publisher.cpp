#include "shell/social/publisher.h"

#include "platform/paint/image.h"
#include "shell/game_root.h"

namespace pomvale::shell {
namespace {

constexpr int kJpegQuality = 85;

/// Any answer but "ok" asks a hosting page to share a link or to get a permission, and there is no such page.
net::WebService::OnText publish_rec(Publisher::Callback done) {
    return [done = std::move(done)](const std::string& answer) {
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
    root.account.highscoreSet.connect(scope_,
                                      [this](double score) { publish("/achieveScore.php", signedScore(score), {}); });
}

void Publisher::publishOutfit(const std::string& headline, const std::string& additional, const Image& image,
                              Callback done) {
    upload("/og/shareOutfit.php", {{"t", headline}, {"d", additional}}, image, "/og/photos/", std::move(done));
}

void Publisher::publishInventory(const InventoryCounts& counts, const Image& image, Callback done) {
    const auto field = [](const char* key, int count) { return FormField(key, std::to_string(count)); };
    upload("/og/shareInventory.php",
           {field("normals", counts.normals), field("prems", counts.prems), field("rares", counts.rares),
            field("eventrares", counts.eventrares), field("ultrarares", counts.ultrarares)},
           image, "/og/inventory/", std::move(done));
}

void Publisher::publishLevel(Callback done) {
    const auto& stats = root_.account.stats;
    if (!stats) return;
    publish("/og/postLevel.php",
            {{"l", std::to_string(stats->level)},
             {"p", std::to_string(stats->prestige)},
             {"r", std::to_string(stats->rounds)},
             {"n", root_.page.find("first_name").value_or(root_.account.fbname)}},
            std::move(done));
}

void Publisher::publishScore(double score, Callback done) {
    publish("/postScore.php", signedScore(score), std::move(done));
}

void Publisher::upload(std::string_view path, Form query, const Image& image, std::string_view gallery, Callback done) {
    const std::string& name = root_.account.fbname;
    query.emplace_back("access_token", name);
    root_.alert(root_.client.web.url(std::string(gallery) + pathSegment(name + ".jpg")));
    root_.client.web.postBody(scope_, withQuery(path, query), "application/octet-stream", image.jpeg(kJpegQuality),
                              publish_rec(done), tellFailure(done));
}

void Publisher::publish(std::string_view path, Form query, Callback done) {
    query.emplace_back("access_token", root_.account.fbuid);
    root_.client.web.get(scope_, path, query, publish_rec(done), tellFailure(done));
}

Form Publisher::signedScore(double score) const {
    return {{"s", score}, {"h", md5(numberText(score) + root_.settings.scoreSalt)}};
}

}  // namespace pomvale::shell

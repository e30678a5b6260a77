#include "protocol/web/sharing.h"
#include "server/backend.h"
#include "server/store/accounts.h"
#include "server/web/routes.h"
#include "server/web/signature.h"

namespace pomvale::server {
namespace {

using namespace protocol::sharing;

constexpr std::size_t kMaxPictureBytes = 1024 * 1024;
constexpr std::string_view kPosters = "photos";
constexpr std::string_view kInventories = "inventory";

/// Whether the bytes are a whole JPEG file: sound segments up to the scan, a frame among them, and the end mark.
bool isJpeg(std::string_view bytes) {
    constexpr unsigned kMarker = 0xFF, kFirstFrameKind = 0xC0, kLastFrameKind = 0xC2, kStartOfScan = 0xDA;
    if (!bytes.starts_with("\xFF\xD8") || !bytes.ends_with("\xFF\xD9")) return false;
    const auto byte = [&](std::size_t at) -> unsigned { return static_cast<unsigned char>(bytes[at]); };
    bool hasFrame = false;
    for (std::size_t at = 2; at + 4 <= bytes.size() && byte(at) == kMarker;
         at += 2 + (byte(at + 2) << 8 | byte(at + 3))) {
        const unsigned kind = byte(at + 1);
        if (kind == kStartOfScan) return hasFrame;
        hasFrame |= kind >= kFirstFrameKind && kind <= kLastFrameKind;
    }
    return false;
}

void upload(Call& call, std::string_view gallery) {
    const AccountId account = call.player().id;
    if (call.body.size() > kMaxPictureBytes) throw Refusal("That picture is too large.", 413);
    if (!isJpeg(call.body)) throw Refusal("That is not a JPEG picture.", 415);
    call.replyFromStore([account, gallery, jpeg = std::move(call.body)](Transaction& tx) {
        tx.db.execute("INSERT OR REPLACE INTO shared_pictures VALUES (?, ?, ?)", account, gallery, Blob{jpeg});
        return HttpResponse{"ok"};
    });
}

void show(Call& call, std::string_view gallery) {
    call.replyFromStore([name = call.wildcard, gallery](Transaction& tx) {
        const auto player = accounts::find(tx, name);
        if (!player) notFound();
        auto jpeg =
            tx.db.text("SELECT jpeg FROM shared_pictures WHERE account = ? AND gallery = ?", player->id, gallery);
        if (!jpeg) notFound();
        return HttpResponse{.body = std::move(*jpeg), .contentType = "image/jpeg"};
    });
}

/// A post has no audience on this server, so it is only acknowledged.
void acknowledge(Call& call) {
    call.reply({"ok"});
}

void acknowledgeSignedScore(Call& call) {
    if (call.query(kSignatureKey) != md5Hex(call.query(kScoreKey) + call.backend.options.scoreSalt))
        throw Refusal("Bad signature", 403);
    acknowledge(call);
}

}  // namespace

Routes sharingRoutes() {
    return {
        {Method::Post, kShareOutfitPath, [](Call& call) { upload(call, kPosters); }},
        {Method::Post, kShareInventoryPath, [](Call& call) { upload(call, kInventories); }},
        {Method::Get, kPosterPath, [](Call& call) { show(call, kPosters); }},
        {Method::Get, kInventoryPath, [](Call& call) { show(call, kInventories); }},
        {Method::Get, kPostLevelPath, acknowledge},
        {Method::Get, kEarnAchievementPath, acknowledge},
        {Method::Get, kPostScorePath, acknowledgeSignedScore},
        {Method::Get, kAchieveScorePath, acknowledgeSignedScore},
    };
}

}  // namespace pomvale::server

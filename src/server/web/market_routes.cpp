#include <charconv>

#include "protocol/rooms/market.h"
#include "server/web/routes.h"
#include "server/web/screen_picture.h"

namespace pomvale::server {
namespace {

/// `?id=N` with N a whole number of a picture the server makes; anything else is not found.
void showScreen(Call& call) {
    const std::string text = call.query("id");
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || id < 1 ||
        id > kScreenPictureCount) {
        notFound();
    }
    call.reply({.body = screenPicturePng(id), .contentType = "image/png"});
}

}  // namespace

Routes marketRoutes() {
    return {{Method::Get, protocol::market::kScreenPath, showScreen}};
}

}  // namespace pomvale::server

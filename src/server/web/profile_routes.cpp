/*
 * Serves profile pictures and names for the id in the path. A picture needs the stored account and
 * its colour, and an unknown id is not found; a name is derived from the id alone, without the
 * store.
 */
#include <nlohmann/json.hpp>

#include "catalog/name_colours.h"
#include "protocol/web/profiles.h"
#include "server/store/accounts.h"
#include "server/store/records.h"
#include "server/web/portrait.h"
#include "server/web/routes.h"

namespace pomvale::server {
namespace {

using namespace protocol::profiles;

void picture(Call& call) {
    call.replyFromStore([userId = call.wildcard](Transaction& tx) {
        const auto player = accounts::findByUserId(tx, userId);
        if (!player) notFound();
        const std::string_view colour = catalog::nameColourOrRed(records::load(tx, *player).text("skin"));
        return HttpResponse{.body = portraitPng(player->name, colour), .contentType = "image/png"};
    });
}

void name(Call& call) {
    const nlohmann::json user{{kIdField, call.wildcard}, {kNameField, protocol::nameOf(call.wildcard)}};
    // The id comes from the request, and invalid UTF-8 in it would make a strict dump throw;
    // replace substitutes the bad bytes instead.
    call.reply({.body = user.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                .contentType = "application/json"});
}

}  // namespace

Routes profileRoutes() {
    return {
        {Method::Get, kPicturePath, picture},
        // In place of the social network's graph interface.
        {Method::Get, kGraphPicturePath, picture},
        {Method::Get, kGraphUserPath, name},
    };
}

}  // namespace pomvale::server

#include "catalog/rarities.h"
#include "protocol/web/service.h"
#include "server/backend.h"
#include "server/web/routes.h"

namespace pomvale::server {
namespace {

/// What a friend reads who opens an invitation in a browser.
void invitation(Call& call) {
    call.reply(
        {"You are invited to a race in Pomvale!\n\n"
         "Start the game with --server and the address of this site. Log in, choose \"Multiplayer\", then "
         "\"Join room\", and type the name that follows \"join_room=\" in the link.\n"});
}

}  // namespace

Routes textRoutes() {
    return {
        {Method::Get, protocol::web::kCategoryFilePath,
         [file = catalog::categoryFile()](Call& call) { call.reply({file}); }},
        {Method::Get, protocol::web::kBroadcastPath, [](Call& call) { call.reply({call.backend.options.broadcast}); }},
        {Method::Get, protocol::web::kInvitePath, invitation},
    };
}

}  // namespace pomvale::server

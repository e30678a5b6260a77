#include "catalog/rarities.h"
#include "server/backend.h"
#include "server/web/routes.h"

namespace pomvale::server {

Routes textRoutes() {
    return {
        {Method::Get, "/cats.txt", [file = catalog::categoryFile()](Call& call) { call.reply({file}); }},
        {Method::Get, protocol::kBroadcastPath, [](Call& call) { call.reply({call.backend.options.broadcast}); }},
    };
}

}  // namespace pomvale::server

/*
 * Polls the store once a second while a hold from `watch` lives, and passes each notice on to the
 * account's seat in a marketplace. The look that starts the watch tells nobody, so notices left
 * from before are dropped.
 */
#include "server/rooms/marketplace_news.h"

#include "protocol/rooms/marketplace.h"
#include "server/backend.h"
#include "server/rooms/marketplace_room.h"
#include "server/store/item_notices.h"

namespace pomvale::server::marketplace {
namespace {

constexpr Millis kLookEvery{1000};

}  // namespace

std::shared_ptr<void> ItemNews::watch(Backend& backend) {
    if (auto held = watching_.lock()) return held;
    auto hold = std::make_shared<int>();
    watching_ = hold;
    look(backend, false);
    return hold;
}

void ItemNews::look(Backend& backend, bool tell) {
    // The holds are the only stop signal: with the last one gone, the next beat ends here and sets
    // no further one.
    if (watching_.expired()) return beat_.cancel();
    backend.store.transact([](Transaction& tx) { return item_notices::take(tx); },
                           [&backend, tell](const std::vector<item_notices::Notice>& notices) {
                               if (!tell) return;
                               for (const auto& [account, item] : notices)
                                   tellTrader(backend.rooms, account, protocol::marketplace::kGiveItem(item));
                           });
    beat_ = backend.clock.after(kLookEvery, [this, &backend] { look(backend, true); });
}

}  // namespace pomvale::server::marketplace

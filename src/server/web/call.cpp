/*
 * Gives handlers their access to a request's query and caller, and turns refusals into replies.
 */
#include "server/web/call.h"

#include "server/backend.h"

namespace pomvale::server {

std::string Call::query(std::string_view key) const {
    const auto found = queryFields.find(key);
    return found == queryFields.end() ? std::string() : found->second;
}

const Player& Call::player() const {
    if (!caller) throw Refusal("You are not logged in.", 401);
    return *caller;
}

void Call::replyFromStore(std::function<HttpResponse(Transaction&)> work) const {
    backend.store.transact(std::move(work), reply, refuser());
}

std::function<void(const Refusal&)> Call::refuser() const {
    // Captures a copy of reply and not the Call, so the function still works after the Call is
    // gone.
    return [reply = reply](const Refusal& refusal) { reply({refusal.what(), refusal.status}); };
}

void notFound() {
    throw Refusal("Not found", 404);
}

}  // namespace pomvale::server

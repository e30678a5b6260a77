#include "server/web/web_service.h"

#include "server/backend.h"
#include "server/runtime/log.h"

namespace pomvale::server {
namespace {

constexpr Routes (*kRouteGroups[])() = {
    adminRoutes,   challengeRoutes, giftCodeRoutes, levelRoutes, marketRoutes,
    profileRoutes, rewardRoutes,    sharingRoutes,  textRoutes,  trustRoutes,
};

/// What the pattern's "*" stands for in the path (empty without one), or nothing if the path does not fit.
std::optional<std::string_view> match(std::string_view pattern, std::string_view path) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == path ? std::optional<std::string_view>("") : std::nullopt;
    if (path.size() < pattern.size() || !path.starts_with(pattern.substr(0, star)) ||
        !path.ends_with(pattern.substr(star + 1))) {
        return std::nullopt;
    }
    const std::string_view wildcard = path.substr(star, path.size() - pattern.size() + 1);
    return wildcard.find('/') == std::string_view::npos ? std::optional(wildcard) : std::nullopt;
}

}  // namespace

WebService::WebService(Backend& backend) : backend_(backend) {
    for (const auto group : kRouteGroups) {
        for (Route& route : group()) routes_.push_back(std::move(route));
    }
}

void WebService::handle(HttpRequest request, HttpReply reply) {
    const std::string_view target = request.target;
    const std::string_view path = target.substr(0, target.find('?'));
    Call call{.backend = backend_,
              .queryFields = parseFields(target.substr(std::min(path.size() + 1, target.size()))),
              .body = std::move(request.body),
              .peerAddress = std::move(request.peerAddress),
              .caller = backend_.online.playerWithToken(request.token),
              .reply = std::move(reply)};
    try {
        dispatch(request.method, path, call);
    } catch (const Refusal& refusal) {
        call.refuser()(refusal);
    } catch (const std::exception& fault) {
        logFault(fault);
        call.refuser()(Refusal::internal());
    }
}

void WebService::dispatch(Method method, std::string_view path, Call& call) const {
    bool pathKnown = false;
    for (const Route& route : routes_) {
        const auto wildcard = match(route.path, path);
        if (!wildcard) continue;
        pathKnown = true;
        if (route.method != method) continue;
        call.wildcard = percentDecoded(*wildcard);
        return route.handler(call);
    }
    if (pathKnown) throw Refusal("Method not allowed", 405);
    notFound();
}

}  // namespace pomvale::server

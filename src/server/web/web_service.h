#pragma once

#include "server/web/routes.h"

namespace pomvale::server {

/// Finds the route of each HTTP request, and who the caller is.
class WebService {
public:
    explicit WebService(Backend& backend);

    void handle(HttpRequest request, HttpReply reply);

private:
    void dispatch(Method method, std::string_view path, Call& call) const;

    Backend& backend_;
    Routes routes_;
};

}  // namespace pomvale::server

#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/scope.h"

namespace pomvale {

/// An event with any number of listeners, each of which lasts as long as its scope.
template <typename... Arguments>
class Signal {
public:
    using Handler = std::function<void(Arguments...)>;

    /// The result can cancel the listener early.
    Life connect(const Scope& scope, Handler handler) {
        forgetEnded();
        listeners_.push_back(std::make_shared<Listener>(Listener{scope.life(), Life::begin(), std::move(handler)}));
        return listeners_.back()->own;
    }

    /// Connects a method of a scope. Connecting the same one twice registers it once.
    template <typename Owner>
    Life connect(Owner& owner, void (Owner::*method)(Arguments...)) {
        for (const auto& listener : listeners_) {
            const auto* known = std::any_cast<decltype(method)>(&listener->method);
            if (known && *known == method && listener->owner == owner.life() && listener->wanted())
                return listener->own;
        }
        const Life life = connect(owner, [&owner, method](Arguments... arguments) { (owner.*method)(arguments...); });
        listeners_.back()->method = method;
        return life;
    }

    /// Calls the listeners in the order in which they were connected. One added meanwhile waits for the next event.
    void emit(Arguments... arguments) const {
        for (const auto& listener : std::vector(listeners_)) {
            if (listener->wanted()) listener->handler(arguments...);
        }
    }

private:
    struct Listener {
        Life owner;
        Life own;
        Handler handler;
        std::any method;

        bool wanted() const { return owner.active() && own.active(); }
    };

    void forgetEnded() {
        std::erase_if(listeners_, [](const auto& listener) { return !listener->wanted(); });
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace pomvale

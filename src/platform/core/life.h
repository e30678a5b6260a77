#pragma once

#include <memory>

namespace pomvale {

/// Tells whether something (a scope, a timer, a listener) is still wanted. Copies share the answer.
class Life {
public:
    /// A life that is already over.
    Life() = default;
    static Life begin() { return Life(std::make_shared<bool>(true)); }

    bool active() const { return flag_ && *flag_; }
    void cancel() const {
        if (flag_) *flag_ = false;
    }

    bool operator==(const Life&) const = default;

private:
    explicit Life(std::shared_ptr<bool> flag) : flag_(std::move(flag)) {}

    std::shared_ptr<bool> flag_;
};

/// A handle to cancel a timer early. Dropping it does not cancel: a timer ends with its scope.
using Timer = Life;

}  // namespace pomvale

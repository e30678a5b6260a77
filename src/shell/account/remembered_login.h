#pragma once

#include <string>

#include "platform/io/credentials.h"
#include "platform/io/local_store.h"

namespace pomvale::shell {

/// The last login typed on this device: the name in a plain local store, the password only in the credential store.
class RememberedLogin {
public:
    RememberedLogin(const std::string& dataFolder, CredentialStore& credentials);

    /// Calls `onFound`, now or later, if both a name and a password are remembered.
    void recall(Scope& scope, std::function<void(const std::string& name, const std::string& password)> onFound);
    void remember(const std::string& name, const std::string& password);

private:
    LocalStore store_;
    CredentialStore& credentials_;
};

}  // namespace pomvale::shell

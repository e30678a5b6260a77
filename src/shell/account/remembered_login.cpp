/*
 * Keeps the name in a local store and the password in the credential store under that name, so
 * recalling has to find the name first. A recall may also move a password from the local store to
 * the credential store on its way.
 */
#include "shell/account/remembered_login.h"

namespace pomvale::shell {

RememberedLogin::RememberedLogin(const std::string& dataFolder, CredentialStore& credentials)
    : store_(dataFolder, "HollinGames"), credentials_(credentials) {}

void RememberedLogin::recall(Scope& scope, std::function<void(const std::string&, const std::string&)> onFound) {
    const std::string name = store_.get("username").text();
    // A password found in the clear serves once more, and moves to where it belongs.
    if (const std::string exposed = store_.get("password").text(); !exposed.empty()) {
        // Remembering removes the clear entry, so the next recall no longer enters this branch.
        remember(name, exposed);
        if (!name.empty()) onFound(name, exposed);
    } else if (!name.empty()) {
        // The callback holds its own copies of the name and of `onFound`, because the answer may
        // come after this method has returned.
        credentials_.read(scope, name, [name, onFound](const std::optional<std::string>& password) {
            if (password && !password->empty()) onFound(name, *password);
        });
    }
}

void RememberedLogin::remember(const std::string& name, const std::string& password) {
    if (!name.empty()) credentials_.write(name, password);
    store_.set("username", name);
    store_.remove("password");
    store_.flush();
}

}  // namespace pomvale::shell

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/scope.h"

namespace pomvale {

/// The protected place for remembered passwords, by user name. It may answer late, or never have the password.
class CredentialStore {
public:
    using Found = std::function<void(const std::optional<std::string>& password)>;

    virtual ~CredentialStore() = default;

    /// Answers after the current event.
    virtual void read(Scope& scope, const std::string& user, Found onAnswer) = 0;
    virtual void write(const std::string& user, const std::string& password) = 0;
};

/// The desktop's secret service. Where there is none, nothing is remembered.
std::unique_ptr<CredentialStore> systemCredentials();

/// Remembers for as long as it lives. The driver and the tests use it, to stay out of the developer's key ring.
class MemoryCredentials : public CredentialStore {
public:
    void read(Scope& scope, const std::string& user, Found onAnswer) override;
    void write(const std::string& user, const std::string& password) override { passwords[user] = password; }

    std::map<std::string, std::string> passwords;
};

}  // namespace pomvale

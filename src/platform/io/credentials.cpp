/*
 * Keeps passwords by user name, either in the desktop's secret service through QtKeychain or in a
 * map in memory. Both stores answer a read through a callback, with no value when there is no
 * password to give. Without a session bus, the system store answers empty and drops writes.
 */
#include "platform/io/credentials.h"

#include <qt6keychain/keychain.h>

#include <QFile>

namespace pomvale {
namespace {

constexpr auto kService = "Pomvale";

/// Without a session bus there is no secret service, and asking for one would try to launch a bus.
bool hasSessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    // A session may have a bus without exporting its address, so the socket in the runtime folder
    // counts too.
    return !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") &&
           QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus");
}

/// Jobs delete themselves when they finish. None may fall back to a plain file.
template <typename Job>
Job* newJob(const std::string& user) {
    auto* job = new Job(kService);
    job->setInsecureFallback(false);
    job->setKey(QString::fromStdString(user));
    return job;
}

class SystemCredentials : public CredentialStore {
public:
    void read(Scope& scope, const std::string& user, Found onAnswer) override {
        if (!hasSessionBus()) return scope.afterEvent([onAnswer] { onAnswer(std::nullopt); });
        auto* job = newJob<QKeychain::ReadPasswordJob>(user);
        // The service may answer after the scope has ended. The lambda therefore holds the scope's
        // life and touches the scheduler only while that is active.
        QObject::connect(job, &QKeychain::Job::finished, job,
                         [job, &scheduler = scope.scheduler(), life = scope.life(), onAnswer] {
                             std::optional<std::string> password;
                             // Any error, a missing entry included, leaves the password empty, and
                             // the callback still runs.
                             if (job->error() == QKeychain::NoError) password = job->textData().toStdString();
                             if (life.active()) scheduler.dispatch([&] { onAnswer(password); });
                         });
        job->start();
    }

    void write(const std::string& user, const std::string& password) override {
        if (!hasSessionBus()) return;
        auto* job = newJob<QKeychain::WritePasswordJob>(user);
        job->setTextData(QString::fromStdString(password));
        job->start();
    }
};

}  // namespace

std::unique_ptr<CredentialStore> systemCredentials() {
    return std::make_unique<SystemCredentials>();
}

void MemoryCredentials::read(Scope& scope, const std::string& user, Found onAnswer) {
    std::optional<std::string> password;
    if (const auto found = passwords.find(user); found != passwords.end()) password = found->second;
    // The password is looked up now and copied into the answer, so a write later in the same event
    // does not change it.
    scope.afterEvent([onAnswer = std::move(onAnswer), password] { onAnswer(password); });
}

}  // namespace pomvale

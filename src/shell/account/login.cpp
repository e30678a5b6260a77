#include "shell/account/login.h"

#include <utility>

#include "protocol/web/service.h"
#include "rules/random.h"
#include "shell/account/player.h"

namespace pomvale::shell {
namespace {

constexpr Millis kPauseBeforeMenu = 100ms;
constexpr Millis kSecondRefreshDelay = 1000ms;
constexpr Millis kItemCatsRetryDelay = 1000ms;
/// A permission that lasts only until the next login.
constexpr int kLapsingPermission = 3;

std::string cannotConnect(const net::Error& error) {
    return "Can't connect to Database(" + error.type + ").\nPlease retry.";
}

}  // namespace

Login::Login(Scheduler& scheduler, Player& player, Random& random, Alert alert)
    : scope_(scheduler), player_(player), random_(random), alert_(std::move(alert)) {}

void Login::login_holl(const std::string& name, const std::string& password) {
    if (begun_) return;
    if (name.empty()) return alert_("Username is Empty");
    if (password.empty()) return alert_("Password is Empty");
    if (name.find('@') != std::string::npos) return alert_("Cant Accept Email");
    player_.account.fbuid = protocol::userIdOf(name);
    player_.account.fbname = name;
    password_ = password;
    fb_init();
}

void Login::fb_init() {
    if (begun_) return;
    stepReached.emit(LoginStep::kStarted);
    initDatabaseStuff();
    setBusy(true);
}

void Login::initDatabaseStuff() {
    if (std::exchange(begun_, true)) return;
    stepReached.emit(LoginStep::kLoggingIn);
    player_.client.login(
        scope_, player_.account.fbname, std::exchange(password_, ""),
        [this](const std::string& userId) { connected_backend(userId); },
        [this](const net::Error& error) {
            stepReached.emit(LoginStep::kIdle);
            fail(cannotConnect(error));
        });
}

void Login::forgotpassword(const std::string& name) {
    if (name.empty()) return alert_("Username is Empty");
    player_.client.recoverPassword(
        scope_, name, [this] { alert_("Link Has Been Sent To Your Email"); },
        [this](const net::Error& error) { alert_(cannotConnect(error)); });
}

void Login::connected_backend(const std::string& userId) {
    if (emptyAuthkey && !player_.account.fbuid.empty()) return fail("Error loading facebook-user!");
    player_.account.fbname = protocol::nameOf(userId);
    stepReached.emit(LoginStep::kLoadingAccount);
    const auto loaded = [this](const Json& stored) {
        player_.account.accountLoaded(stored);
        accountInit();
    };
    player_.client.store.loadMyPlayerObject(scope_, loaded, failWithMessage());
}

void Login::accountInit() {
    player_.client.vault.refresh(
        scope_, [this] { vaultLoaded(); }, failWithMessage());
    loadItemCats();
}

void Login::loadItemCats() {
    // The changing `ver` gets the request past caches.
    player_.client.web.get(
        scope_, protocol::web::kCategoryFilePath, {{protocol::web::kVersionKey, random_.next()}},
        [this](const std::string& file) { player_.itemcats.read(file); },
        [this](const net::Error&) { scope_.after(kItemCatsRetryDelay, [this] { loadItemCats(); }); });
}

void Login::vaultLoaded() {
    player_.wallet.itemsUpdated();
    stepReached.emit(LoginStep::kVaultLoaded);
    scope_.after(kPauseBeforeMenu, [this] { allDone(); });
}

void Login::allDone() {
    scope_.after(kSecondRefreshDelay, [this] { player_.wallet.refresh(); });
    if (int& permission = player_.account.stats->role; permission == kLapsingPermission) permission = 0;
    finished.emit();
    player_.core.join(
        player_.account.fbname, [this] { setBusy(false); }, failWithMessage());
}

void Login::fail(const std::string& message) {
    begun_ = false;
    setBusy(false);
    alert_(message);
}

net::OnError Login::failWithMessage() {
    return [this](const net::Error& error) { fail(error.message); };
}

void Login::setBusy(bool busy) {
    if (std::exchange(busy_, busy) != busy) busyChanged.emit(busy);
}

}  // namespace pomvale::shell

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/client.h"
#include "platform/io/json.h"

namespace pomvale::server {
class Operator;
class Server;
struct Options;
}  // namespace pomvale::server

namespace pomvale::test {

/// The password of every account that a test makes.
inline const std::string kPassword = "secret";

/// A real server in this process, on a fresh database, whose clock runs in step with those of the games that play
/// on it. Between two frames everything that was sent is answered.
class TestBackend {
public:
    using Tweak = std::function<void(server::Options&)>;

    /// The calendar time at which all clocks start.
    static constexpr Millis kStart = 1'700'000'000s;

    explicit TestBackend(const Tweak& tweak = {});
    ~TestBackend();

    net::Endpoint endpoint() const { return {.server = url_}; }
    /// The time at which the clock of a game that starts now should stand.
    Millis unixTime() const { return kStart + elapsed_; }
    /// A folder that is deleted with the test.
    std::string folder() const;

    /// Keeps a game's clock and connection in step from now on, until `scope` ends.
    void attach(const Scope& scope, net::Client& client);
    /// Delivers everything that is on its way.
    void settle() { settle(false); }
    void frames(int count);
    void play(Millis time) { frames(static_cast<int>((time.count() * kFramesPerSecond + 999) / 1000)); }
    /// Moves the server's clock on by days at once, without frames. Games started afterwards start at the new time.
    void leap(Millis time);
    /// Ends the server, and with it every connection.
    void stop();

    // What the operator can do. Each makes the account if it is new.
    void setCoins(const std::string& name, int coins);
    void give(const std::string& name, const std::string& item, int count = 1);
    /// Takes items out of a vault behind the game's back, as another way in to the account might.
    void take(const std::string& name, const std::string& item, int count = 1);
    void set(const std::string& name, const std::string& key, const Json& value);
    /// `{"record": {...}, "coins": N, "items": {"fez": 2}, "ledger": [...]}`
    Json dump(const std::string& name);
    server::Operator& op();

private:
    struct Parts;
    struct Game {
        Life life;
        Scheduler* scheduler;
        net::Client* client;
    };

    void settle(bool serverActed);
    server::Operator& operatorFor(const std::string& name);

    std::unique_ptr<Parts> parts_;
    std::string url_;
    std::vector<Game> games_;
    std::int64_t frames_ = 0;
    Millis elapsed_{0};
};

}  // namespace pomvale::test

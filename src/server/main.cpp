// pomvale-server: the server on its own, and the operator's commands.

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <nlohmann/json.hpp>

#include "server/operator.h"
#include "server/runtime/file_limit.h"
#include "server/server.h"
#include "server/settings_file.h"

namespace pomvale::server {
namespace {

namespace fs = std::filesystem;

constexpr std::uint16_t kDefaultPort = 7656;

/// Pomvale's folder below an XDG base directory.
fs::path xdgFolder(const char* variable, const char* belowHome) {
    // A base that is unset or relative is passed over, and the folder below HOME serves instead.
    // XDG_DATA_HOME=/srv/data gives /srv/data/pomvale; XDG_DATA_HOME=data with HOME=/home/op gives
    // /home/op/.local/share/pomvale. Without HOME the path starts at the current folder.
    const char* base = std::getenv(variable);
    const char* home = std::getenv("HOME");
    return (base && fs::path(base).is_absolute() ? fs::path(base) : fs::path(home ? home : ".") / belowHome) /
           "pomvale";
}

/// The options of the command line, which override those of the settings file.
struct Arguments {
    std::string data, config, listen, tlsCertificate, tlsKey;
    bool allowPlaintext = false;

    void addTo(CLI::App& app) {
        app.add_option("--data", data, "The folder of the database (default: the game's own)")->type_name("DIR");
        app.add_option("--config", config, "The settings file (default: ~/.config/pomvale/server.toml)")
            ->type_name("FILE");
        app.add_option("--listen", listen, "Where to listen (default: 127.0.0.1:7656); port 0 picks a free one")
            ->type_name("HOST:PORT");
        auto* certificate =
            app.add_option("--tls-cert", tlsCertificate, "The certificate chain, as PEM")->type_name("FILE");
        auto* key = app.add_option("--tls-key", tlsKey, "Its private key, as PEM")->type_name("FILE");
        // Needed in both directions, so that either file without the other is an error of the
        // command line.
        certificate->needs(key);
        key->needs(certificate);
        app.add_flag("--allow-plaintext", allowPlaintext, "Listen beyond this machine without TLS")
            ->excludes(certificate);
    }

    // Builds the options in layers: the defaults, then the settings file, then whatever the
    // command line gave. Call it only after parsing, since the members are empty until then.
    Options options() const {
        Options options{.dataDir = xdgFolder("XDG_DATA_HOME", ".local/share"), .port = kDefaultPort};
        const fs::path file =
            config.empty() ? xdgFolder("XDG_CONFIG_HOME", ".config") / "server.toml" : fs::path(config);
        // Only the default file may be absent. One named with --config goes to the reader without
        // the test for existence, so that a mistyped path is not passed over in silence here.
        if (!config.empty() || fs::exists(file)) readSettingsFile(file, options);
        if (!data.empty()) options.dataDir = data;
        if (!listen.empty()) setListenAddress(listen, options);
        if (!tlsCertificate.empty()) options.tlsCertificate = tlsCertificate;
        if (!tlsKey.empty()) options.tlsKey = tlsKey;
        // Or-ed rather than assigned: a missing flag leaves a true from the settings file as it
        // is.
        options.allowPlaintext |= allowPlaintext;
        return options;
    }
};

// Takes the first line only. getline drops the line feed, and the carriage return of a line that
// ends in CR LF goes too, as it would otherwise become part of the password.
std::string readPassword() {
    std::string password;
    std::getline(std::cin, password);
    if (password.ends_with('\r')) password.pop_back();
    return password;
}

// With exceptions off, a failed parse gives a discarded value, which becomes a readable error
// here. So 12 and "fez" with its quotes pass, while a bare fez is refused.
nlohmann::json parseJson(const std::string& text) {
    auto value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) throw std::runtime_error("the value is not JSON (a text needs its double quotes)");
    return value;
}

/// The operator's commands. Each runs as soon as the command line has been read.
class Commands {
public:
    // The options write into this object's members and the callbacks hold `this`, so it must stay
    // where it is until parsing is over. Commands can share a member such as name_ or item_
    // because one run takes at most one command.
    Commands(CLI::App& app, const Arguments& arguments) : app_(app), arguments_(arguments) {
        addForPlayer("password", "Set a password, read from standard input; makes the account if it is new",
                     [this](Operator& op) { op.setPassword(name_, readPassword()); });

        addForPlayer("coins", "Set a player's balance", [this](Operator& op) { op.setCoins(name_, coins_); })
            ->add_option("N", coins_)
            ->required();

        auto* give =
            addForPlayer("give", "Give a player an item", [this](Operator& op) { op.give(name_, item_, count_); });
        give->add_option("ITEM", item_)->required();
        give->add_option("COUNT", count_);

        auto* set = addForPlayer("set", "Set one key of a player's record",
                                 [this](Operator& op) { op.set(name_, key_, parseJson(json_)); });
        set->add_option("KEY", key_)->required();
        set->add_option("JSON", json_)->required();

        // Does nothing by itself: it has no callback, and demands exactly one of the two commands
        // below it.
        CLI::App& code = *app.add_subcommand("code", "Print a new code that serves once")->require_subcommand(1);
        add(code, "gift", "A gift code for an item",
            [this](Operator& op) { std::cout << op.makeGiftCode(item_) << '\n'; })
            ->add_option("ITEM", item_)
            ->required();
        add(code, "chest", "A code for a rare, epic or mythical chest",
            [this](Operator& op) { std::cout << op.makeChestCode(kind_) << '\n'; })
            ->add_option("KIND", kind_)
            ->required();

        addForPlayer("dump", "Print a player's record, coins, items and ledger as JSON", [this](Operator& op) {
            // With the default error handler, dump throws on text that is not valid UTF-8.
            // Replacing the bad bytes lets the rest of the player's data still be printed.
            std::cout << op.dump(name_).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        });
    }

private:
    using Action = std::function<void(Operator&)>;

    // The callback runs inside app.parse, once the whole command line is read, so options()
    // already sees --data and --config. The database is opened for this one action and closed
    // after it; what the action throws leaves through parse and is reported by run.
    CLI::App* add(CLI::App& parent, const char* command, const char* description, Action action) {
        return parent.add_subcommand(command, description)->callback([this, action] {
            Operator op(arguments_.options());
            action(op);
        });
    }

    // NAME is added before the caller adds its own positionals, which are filled in the order of
    // their adding: `give NAME ITEM COUNT`.
    CLI::App* addForPlayer(const char* command, const char* description, Action action) {
        CLI::App* added = add(app_, command, description, std::move(action));
        added->add_option("NAME", name_)->required();
        return added;
    }

    CLI::App& app_;
    // Bound before parsing, so it has to be a reference: a copy made in the constructor would hold
    // none of the values.
    const Arguments& arguments_;
    std::string name_, item_, kind_, key_, json_;
    std::int64_t coins_ = 0;
    // Stands when COUNT is left out.
    int count_ = 1;
};

void serveUntilSignalled(Options options) {
    raiseOpenFileLimit();
    // By default, writing to a connection that the other side has closed would end the process.
    // Ignored, the signal leaves just a failed write.
    std::signal(SIGPIPE, SIG_IGN);
    // Blocked before the server's threads start, so that only `sigwait` sees them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const Server server(std::move(options));
    // Flushed here because the thread goes to sleep next; a program reading the line through a
    // pipe would otherwise not get it.
    std::cout << "listening on " << server.url() << std::endl;
    int received = 0;
    // Sleeps until either signal arrives. Returning then destroys `server`, which is how it shuts
    // down.
    sigwait(&signals, &received);
}

int run(int argc, char** argv) {
    CLI::App app("The Pomvale server. With a command it works on the data instead, also while a server runs.",
                 "pomvale-server");
    // No command means serving, and two at once are an error.
    app.require_subcommand(0, 1);
    Arguments arguments;
    arguments.addTo(app);
    Commands commands(app, arguments);
    try {
        app.parse(argc, argv);
        // A command has already done its work by the time parse returns, so only serving is left
        // to start.
        if (app.get_subcommands().empty()) serveUntilSignalled(arguments.options());
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // CLI11 reports --help by throwing, and that exception is a std::exception as well. This
        // handler has to stand first, or help would be printed as an error and end in failure.
        return app.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "pomvale-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace pomvale::server

int main(int argc, char** argv) {
    return pomvale::server::run(argc, argv);
}

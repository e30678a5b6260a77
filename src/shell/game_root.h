#pragma once

#include <memory>
#include <optional>

#include "platform/audio/mixer.h"
#include "platform/display/stage.h"
#include "platform/io/local_store.h"
#include "rules/random.h"
#include "shell/account/player.h"
#include "shell/common/particles.h"
#include "shell/features.h"
#include "shell/menu/menu_music.h"
#include "shell/screen.h"
#include "shell/settings.h"
#include "shell/social/publisher.h"
#include "shell/social/social.h"
#include "shell/windows/notices.h"

namespace pomvale {
class CredentialStore;
}

namespace pomvale::shell {

/// What the game is given from outside. It outlives the root.
struct Environment {
    Settings settings;
    PageParameters page;
    net::Endpoint endpoint;
    /// Where the local stores are kept; empty for memory only.
    std::string dataFolder;
    Random& random;
    Mixer& sounds;
    CredentialStore& credentials;
};

/// The top object of the game, and only a hallway: it shows one screen at a time with the windows on top, and leads
/// to the roles that do the work (`root.wallet`, `root.account`, `root.core`, ... come from `Player`).
class GameRoot final : public Node, public Player {
public:
    GameRoot(Place place, const Environment& environment);
    ~GameRoot() override;

    const Environment& environment;
    const Settings& settings = environment.settings;
    const PageParameters& page = environment.page;
    Random& random = environment.random;
    Mixer& sounds = environment.sounds;
    Features features;
    Particles particles{*this, random};
    MenuMusic music{*this};
    Social social{*this};
    Publisher publisher{*this};

    /// The settings store, from half a second after the start.
    std::optional<LocalStore> so;
    /// The page's token, or "null". It is sent along with web requests, and nobody trusts it.
    std::string access_token = "null";
    /// The main menu has had its first start; every later entry is a return.
    bool already_loggedin = false;
    /// Set by a ban in a room, which bars multiplayer until the game is started again. The record's `role` stays as
    /// the backend keeps it.
    bool multiplayerBanned = false;
    bool ctrl_pressed = false;
    /// The players whose chat lines are skipped, by user id.
    std::map<std::string, bool> chat_mutes;

    // Screens.
    /// Replaces the screen by a new `Next(place, root, arguments...)` and runs its set-up.
    template <typename Next, typename... Arguments>
    Next& show(Frame frame, Arguments&&... arguments) {
        leaveScreen(frame);
        Next& next = add<Next>("", {}, *this, std::forward<Arguments>(arguments)...);
        enterScreen(next);
        return next;
    }
    void showMenu();
    /// One of the three screens on which the game ends: `kStop`, `kBanned`, `kSuspended`.
    void showEnd(Frame frame);
    Frame frame() const { return frame_; }
    int currentFrame() const override { return static_cast<int>(frame_); }
    /// The screen that shows, if it is a `Wanted`.
    template <typename Wanted = Screen>
    Wanted* screen() const {
        return dynamic_cast<Wanted*>(screen_.get());
    }

    // Windows.
    /// Opens `Window(place, root, arguments...)` on top, at the stage's centre. It stays across screens until it is
    /// removed; keep it in a `Ref`.
    template <typename Window, typename... Arguments>
    Window& open(std::string name, Arguments&&... arguments) {
        return add<Window>(std::move(name), kStageCentre, *this, std::forward<Arguments>(arguments)...);
    }
    /// Adds one more message box on top of everything. The text is plain.
    void alert(const std::string& text);
    /// The busy indicator. There is at most one.
    void loading_show();
    void loading_remove() { the_loading.remove(); }

    /// Shows the first screen. The features have filled in their doors by now.
    void start();
    /// Destroys the screen and the windows, while the features that they use are still there.
    void closeAll() { destroyAdded(); }

private:
    void leaveScreen(Frame next);
    void enterScreen(Screen& screen);

    Frame frame_ = Frame::kStart;
    Ref<Screen> screen_;
    Ref<Node> the_loading;
    Notices notices_{*this};
};

}  // namespace pomvale::shell

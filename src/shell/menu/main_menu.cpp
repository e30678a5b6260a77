/*
 * Runs the main menu: it dresses the player's figure, connects the buttons to the feature doors
 * and keeps the stats card up to date. `enter` wires what everybody may use and then takes the
 * path of a guest, a returning player or a first login. A new player takes none of them until a
 * colour is chosen, when `completeFirstJoin` goes on to `loggedIn`. `prepareToLeave` and
 * `cancelLeave` are a pair: the one takes the card away and dims buttons, the other brings both
 * back.
 */
#include "shell/menu/main_menu.h"

#include "shell/windows/window_bars.h"

#include "protocol/permission.h"
#include "protocol/web/service.h"
#include "shell/game_root.h"
#include "shell/menu/settings_window.h"
#include "shell/menu/stats_card.h"
#include "shell/multiplayer_ban.h"
#include "shell/progress/achievements_window.h"
#include "shell/windows/events_panel.h"
#include "shell/windows/news_window.h"
#include "shell/windows/welcome_popup.h"
#include "shell/windows/window_bars.h"

namespace pomvale::shell {
namespace {

constexpr Point kStatsCardAt{154, 360};
constexpr Point kWelcomeAt{kStageCentre.x, 400};
constexpr double kKnollTop = 276;
constexpr double kPlayerScale = 1.05;

constexpr Millis kFirstNoticeDelay = 2200ms;
constexpr Millis kReturnNoticeDelay = 100ms;
constexpr Millis kNewsDelay = 3000ms;

/// A button whose door nobody has filled in is dimmed.
void wire(ui::Pressable& button, Gesture gesture, Action door) {
    // Tested before the door is moved from on the next line.
    button.setEnabled(door != nullptr);
    button.on(gesture, std::move(door));
}

void dim(std::initializer_list<ui::Pressable*> buttons) {
    for (ui::Pressable* button : buttons) button->setEnabled(false);
}

}  // namespace

MainMenu::MainMenu(Place place, GameRoot& root)
    : MenuButtons(std::move(place), root),
      frontplayer(at("frontplayer", kStatsCardAt.x, kKnollTop - figure::kSoleY * kPlayerScale), root.random),
      plslogin(at("plslogin", kStatsCardAt), root.page.present("yahoo")),
      sp_select(at("sp_select", kStageCentre), root.features),
      firstjoin_mc(at("firstjoin_mc", kStageCentre), root.account.fbname,
                   [this](const std::string& skin) { completeFirstJoin(skin); }) {
    frontplayer.setScale(kPlayerScale);
    mypet_loadgr.visible = rareslots_loadgr.visible = false;
    plslogin.visible = root.account.isGuest();
    firstjoin_mc.visible = !root.account.isGuest() && root.account.firstjoin;
}

std::vector<Rect> MainMenu::keptClear() const {
    return {enlarge_btn.stageBounds(),  f_btn.stageBounds(),    q_btn.stageBounds(),
            music_switch.stageBounds(), settings.stageBounds(), singleplayer_btn.stageBounds()};
}

void MainMenu::enter() {
    root.progress.ingame = false;
    root.wallet.changed.connect(*this, [this] { refreshStats(); });
    root.wallet.refreshed.connect(*this, [this] { refreshStats(false); });
    root.progress.changed.connect(*this, [this] { refreshStats(); });
    root.account.changed.connect(*this, [this] {
        dressPlayer();
        refreshStats();
    });
    dressPlayer();
    // Has to run before the paths below, since `wire` enables buttons and the guest's path dims or
    // hides some afterwards.
    wireForEverybody();

    // The order matters: `already_loggedin` is tested before `firstjoin`, so the welcome, the news
    // and the page's requests are handled only once.
    if (root.account.isGuest())
        notLoggedIn();
    else if (root.already_loggedin)
        cameBack();
    else if (!root.account.firstjoin)
        loggedIn();
    root.progress.addAchievement("welcomebackbm");
}

void MainMenu::completeFirstJoin(const std::string& skin) {
    root.account.stats->skin = skin;
    root.account.save();
    // Cleared so that the next menu to be built does not show the colour window again.
    root.account.firstjoin = false;
    loggedIn();
}

void MainMenu::loggedIn() {
    const Features& features = root.features;
    root.already_loggedin = true;
    root.music.start();
    showStatsCard(true);
    // Added to the root and not to the menu, so it can outlive this screen. Its frame callback
    // therefore captures the root itself instead of `this`.
    auto& welcome = root.add<login_popup>("login_popup", kWelcomeAt, root.account);
    welcome.eachFrame([&welcome, &root = root] {
        const Rect card = welcome.stageBounds();
        // Touching any window's bar is enough to remove the popup. Otherwise, once another screen
        // shows, it sinks.
        const bool onABar =
            std::ranges::any_of(windowBars(root), [&card](const Rect& bar) { return !bar.intersected(card).empty(); });
        // A window that opens over it takes its place at once; its title is to be read.
        if (onABar)
            welcome.remove();
        else if (root.frame() != Frame::kMenu)
            welcome.sink();
    });
    stage().focusGame();
    setClickEvents();

    // A room named by the page is joined at once, in place of the challenge notice and the news.
    if (root.page.present("join_room") && features.multiplayer.connectToPrivateRoom) {
        features.multiplayer.connectToPrivateRoom(root.page.text("join_room"));
    } else {
        after(kFirstNoticeDelay, [this] { showCNotif(); });
        // Set on the root with only the root captured, so it does not depend on the menu still
        // being there.
        root.after(kNewsDelay, [&root = root] { showNews(root); });
    }
    root.progress.checkRareAch();
    if (features.levels.processPassive) features.levels.processPassive();
    root.progress.checkForShopLooter();
    root.progress.checkForDonator();
    if (const auto level = root.page.find("playlevel"); level && features.levels.openLevelBrowser)
        features.levels.openLevelBrowser(level);
    if (features.items.showWelcomeSet) features.items.showWelcomeSet();
}

// The short way in: the card comes without delay, and there is no welcome popup or news.
void MainMenu::cameBack() {
    cancelLeave();
    root.music.start();
    after(kReturnNoticeDelay, [this] { showCNotif(); });
    root.progress.checkRareAch();
}

// Guests never reach `setClickEvents`, so these buttons have no handlers from here either. Single
// player, music, quality and fullscreen stay usable.
void MainMenu::notLoggedIn() {
    dim({&multiplayer_btn, &top10_btn, &superslots_btn, &dailychallenges_btn, &c_btn, &a_btn, &friends_btn, &forum_btn,
         &shop_btn, &items_btn, &settings, &events_btn, &rg_btn, &rareslots_btn, &otherstuff_btn, &invite_kun});
    gc_btn.visible = troll_btn.visible = false;
}

void MainMenu::prepareToLeave() {
    stats.remove();
    removeAllListeners();
}

void MainMenu::cancelLeave() {
    setClickEvents();
    showStatsCard(false);
}

void MainMenu::dressPlayer() {
    // Without a record the figure keeps the outfit that it has.
    if (root.account.stats) frontplayer.setOutfit(root.account.stats->outfit, root.random);
}

void MainMenu::showStatsCard(bool delayed) {
    // The old card goes first, so that there is only one and it does not count in the depth worked
    // out below. With the player at index 4 among the children, the new card goes to 5.
    stats.remove();
    stats = add<stats_mc>("stats", kStatsCardAt, root);
    // Just above the player, and so beneath every window of the menu.
    stats->setDepth(static_cast<std::size_t>(std::ranges::find(children(), &frontplayer) - children().begin()) + 1);
    refreshStats(delayed);
}

void MainMenu::refreshStats(bool delayed) {
    // The signals connected in `enter` also arrive while there is no card, for a guest or after
    // `prepareToLeave`.
    if (stats && root.account.stats) stats->setup(*root.account.stats, root.wallet.coins(), delayed);
}

void MainMenu::showCNotif() {
    // A door that is not filled in counts as no challenges.
    const int count = root.features.levels.countChallenges ? root.features.levels.countChallenges() : 0;
    if (count <= 0) return;
    c_notif.show(count);
    c_mc.show(count);
}

void MainMenu::showChallengeCount(int count) {
    if (count > 0)
        c_notif.show(count);
    else
        c_notif.visible = false;
}

void MainMenu::wireForEverybody() {
    // Called once for the state at entry and then on each switch, so the button also follows
    // changes made elsewhere.
    const auto showMusic = [this] { music_switch.show(!root.music.all_sound_muted()); };
    showMusic();
    root.music.switched.connect(*this, showMusic);
    // The argument is the state wanted: muted now means turn the music on.
    music_switch.onPress([this] { root.music.turnmusiconoff(root.music.all_sound_muted()); });

    singleplayer_btn.onPress([this] { sp_select.open(); });
    wire(mypet_btn, Gesture::Click, root.features.items.openPet);
    wire(troll_btn, Gesture::Click, root.features.levels.openTroll);
    wire(gc_btn, Gesture::Click, root.features.items.openGiftCode);
    likeorvin.linkTo(root.settings.personPage);
    pv_btn.linkTo(root.settings.communityChat, Gesture::Press);
    q_btn.onPress([this] { q_dwn(); });
    f_btn.onPress([this] { stage().desktop().toggleFullscreen(); });
    // Only a hosting page could enlarge the stage; a window is resized by its frame.
    enlarge_btn.setEnabled(false);
}

void MainMenu::setClickEvents() {
    const Features& features = root.features;
    // Needed after `removeAllListeners`, which dims this button too; its handler was set in
    // `wireForEverybody`.
    singleplayer_btn.setEnabled(true);
    // Goes through `mp_click` for the ban check. The `Action` is spelled out because a lambda and
    // `nullptr` have no common type.
    wire(multiplayer_btn, Gesture::Press, features.multiplayer.listMPRooms ? Action([this] { mp_click(); }) : nullptr);
    wire(shop_btn, Gesture::Press, features.items.openShopSel);
    wire(items_btn, Gesture::Press, features.items.openItemWindow);
    wire(friends_btn, Gesture::Click, [this] { root.social.friends_down(); });
    wire(top10_btn, Gesture::Click, [this] { root.social.openTop10(); });
    wire(a_btn, Gesture::Click, [this] { openAW(root); });
    wire(dailychallenges_btn, Gesture::Click, features.levels.openDCH);
    wire(c_btn, Gesture::Click, features.levels.openCH);
    wire(superslots_btn, Gesture::Click, features.items.openSuperSlots);
    wire(rareslots_btn, Gesture::Click, features.items.openRareSlots);
    wire(rg_btn, Gesture::Press, features.items.openCodeChest);
    events_btn.onPress([this] { openevents(root); });
    invite_kun.onPress([this] { openinvite(root); });
    settings.onPress([this] { root.add<setting1s>("setting1s", kStageCentre); });
    otherstuff_btn.linkTo(root.settings.videoChannel, Gesture::Release);
    forum_btn.linkTo(
        root.settings.forumHost.empty() ? "" : root.settings.forumHost + std::string(protocol::web::kForumPath));
}

// Only dims the buttons; their handlers stay attached.
void MainMenu::removeAllListeners() {
    dim({&singleplayer_btn, &shop_btn, &items_btn, &otherstuff_btn, &friends_btn, &forum_btn, &top10_btn, &a_btn,
         &superslots_btn, &rareslots_btn, &c_btn, &dailychallenges_btn});
}

void MainMenu::mp_click() {
    // Checked at each press, so a ban that came during this session counts.
    if (bannedFromMultiplayer(root)) return root.alert(std::string(protocol::permission::kBannedText));
    // Done before the door is opened; afterwards it would dim again whatever a `cancelLeave`
    // during that call had restored.
    prepareToLeave();
    root.features.multiplayer.listMPRooms();
}

void MainMenu::q_dwn() {
    stage().quality = cq = nextQuality(cq);
    q_btn.setCaption(qualityName(cq));
}

}  // namespace pomvale::shell

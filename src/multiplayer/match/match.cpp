/*
 * Runs one match room from the join to the results. The constructor subscribes to the connection
 * and to the screen, and handleGameMessages sends each kind of message to its handler.
 * preloaded_players lists who is expected and feeds the waiting display, while players holds those
 * who have turned up and is what the round and result rows are matched against. gameOn turns true
 * once: from then on the wager is placed, and a room with too few racers closes. A round goes
 * through countdown, run and round table, and then the countdown opens the next.
 */
#include "multiplayer/match/match.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "multiplayer/match/game_over.h"
#include "multiplayer/match/match_screen.h"
#include "multiplayer/multiplayer.h"
#include "shell/game_root.h"

namespace pomvale::multiplayer {
namespace {

using namespace protocol::match;
using String = const std::string&;

}  // namespace

// The bet is fixed here from currentGameType, so that must be set before the match is built. For a
// public race Matchmaking::CLG_join does it.
Match::Match(MatchScreen& screen, Multiplayer& multiplayer)
    : screen_(screen),
      multiplayer_(multiplayer),
      root_(multiplayer.root),
      wager_(protocol::betOf(multiplayer.currentGameType)) {
    multiplayer.conn.onMessage(screen, [this](const protocol::Message& message) { handleGameMessages(message); });
    screen.body.reported.connect(screen, [this](const sim::Report& report) { send(sim::messageOf(report)); });
    screen.body.runEnded.connect(screen, [this](const sim::RaceProof& proof) {
        // The exchange empties ticket_ as its id goes out, so one ticket serves for one proof. A
        // run without a ticket sends none.
        if (ticket_) send(kRaceProof(std::exchange(ticket_, std::nullopt)->id, proof.text()));
    });
    screen.roundstats.readyPressed.connect(screen, [this] { send(kReady.said()); });
    screen.roundstats.chatEntered.connect(screen,
                                          [this](String text) { send(kChat.said(root_.account.fbname, text)); });
}

void Match::send(protocol::Message message) const {
    multiplayer_.conn.send(std::move(message));
}

void Match::handleGameMessages(const protocol::Message& message) {
    // A race report is dealt with by replay alone and does not reach the matchers below.
    if (const auto heard = sim::reportIn(message)) return replay(message, *heard);

    kJoinSuccess.match(message, [&](Integer ownId, String uids, String names, String statuses) {
        joinSuccess(ownId, readExpected(uids, names, statuses));
    });
    kJoinFail.match(message, [&](Integer, String reason) {
        multiplayer_.leaveToMenu();
        root_.alert(reason);
    });
    kPlayerJoined.match(message, [&](Integer id, String uid) { playerJoined(id, uid); });
    kPlayerLeft.match(message, [&](Integer id, String uid) { playerLeft(id, uid); });
    kHeyThere.match(message, [&](Integer id, String uid, String name) {
        // Counts only before the game is on. After that, spawnAll adds the racers who are still
        // missing.
        if (!gameOn) addGamePlayer(id, name, uid);
    });

    kPreGameStatus.match(message, [&](Integer status) {
        // Clamped first, so that the cast stays between 0 and TooFew: -1 becomes 0, and a number
        // that is too high becomes TooFew.
        preGameStatus(static_cast<PreGameStatus>(std::clamp<Integer>(status, 0, Integer(PreGameStatus::TooFew))));
    });
    kSpawnAll.match(message, [&](String ids, String xs, String profiles, String groups) {
        spawnAll(readStarters(ids, xs, profiles), readCourse(groups));
    });
    kRaceTicket.match(message, [&](Integer id, String seed) {
        std::uint64_t drawn = 0;
        const auto [end, fault] = std::from_chars(seed.data(), seed.data() + seed.size(), drawn);
        // The whole text must be a number that fits 64 bits. A seed such as "12a" stops the
        // reading early and is refused, and ticket_ stays as it was.
        if (fault == std::errc() && end == seed.data() + seed.size()) ticket_ = {id, drawn};
    });
    kRoundCountdown.match(message, [&] { roundCountdown(); });
    kStartRoundRun.match(message, [&] { startRoundRun(); });
    kRoundEnd.match(message, [&](Integer round, String rows) {
        screen_.roundstats.setup(static_cast<int>(round), readRoundRows(rows, players));
    });
    kChat.heard.match(message, [&](Integer, String name, String text) { screen_.roundstats.addChatLine(name, text); });
    kReady.heard.match(message, [&](Integer id) { screen_.roundstats.player_isReady(id); });
    kEndGame.match(message, [&](String rows) { mpGameOver(root_, myGameID, readResultRows(rows, players), wager_); });
    kCloseRoom.match(message, [&] { multiplayer_.leaveToMenu(); });
}

// ---- Who is there.

void Match::joinSuccess(unsigned ownId, std::vector<ExpectedPlayer> expected) {
    const shell::AccountRecord& account = root_.account;
    // Set before addGamePlayer, which compares against it to mark the player's own row on the
    // leaderboard.
    myGameID = ownId;
    preloaded_players = std::move(expected);
    updateWaitingDisp();
    addGamePlayer(myGameID, account.fbname, account.fbuid);
    send(kMyAccount(MatchProfile{account.fbname, account.stats->skin, account.stats->outfit}.encode(), kGroupCount));
}

void Match::playerJoined(unsigned mp_id, const std::string& uid) {
    ExpectedPlayer* joiner = findExpected(uid);
    // Only expected players are let in, and the player's own arrival is skipped because
    // joinSuccess has handled it.
    if (!joiner || mp_id == myGameID) return;
    joiner->status = Presence::Present;
    updateWaitingDisp();
    addGamePlayer(mp_id, joiner->n, uid);
    // Introduces this player to the newcomer, whose own game takes it up under kHeyThere.
    send(kHeyThere(mp_id, root_.account.fbuid, root_.account.fbname));
}

void Match::playerLeft(unsigned mp_id, const std::string& uid) {
    ExpectedPlayer* leaver = findExpected(uid);
    if (!leaver || mp_id == myGameID) return;
    screen_.event_feed.newEvent(leaver->n + " left the game!");
    leaver->status = Presence::Gone;
    updateWaitingDisp();
    screen_.body.removePlayer(mp_id);
    removeGamePlayer(mp_id);
    // The leaver is already out of players here, so the size counts those who remain, this player
    // included. Before the game is on, a departure does not close the room.
    if (gameOn && players.size() < protocol::kMinRacers) closeGameRoom();
}

void Match::addGamePlayer(unsigned mp_id, const std::string& name, const std::string& uid) {
    // The same racer can be reported by playerJoined, by kHeyThere and by spawnAll. The first
    // report wins, and players and the leaderboard keep one entry for each mp_id.
    if (std::ranges::count(players, mp_id, &GamePlayer::mp_id) > 0) return;
    players.push_back({mp_id, name, uid});
    screen_.mp_leaderboard.addPlayer(name, mp_id, mp_id == myGameID);
}

void Match::removeGamePlayer(unsigned mp_id) {
    std::erase_if(players, [&](const GamePlayer& player) { return player.mp_id == mp_id; });
    screen_.mp_leaderboard.removePlayer(mp_id);
}

// The pointer leads into preloaded_players, so it must not be kept beyond the next joinSuccess,
// which replaces the list. Null if nobody with that uid is expected.
ExpectedPlayer* Match::findExpected(const std::string& uid) {
    const auto found = std::ranges::find(preloaded_players, uid, &ExpectedPlayer::uid);
    return found == preloaded_players.end() ? nullptr : &*found;
}

void Match::updateWaitingDisp() {
    std::size_t slot = 0;
    for (const ExpectedPlayer& player : preloaded_players) {
        // The slot moves on only for rivals. If the player is second of three, the others take
        // slots 0 and 1 with no gap.
        if (player.uid != root_.account.fbuid) screen_.start_mc.showRival(slot++, player.n, player.status);
    }
}

// ---- The course of the match.

void Match::preGameStatus(PreGameStatus status) {
    // Once the game is on, further statuses are ignored, so the wager is placed a single time.
    if (gameOn) return;
    screen_.start_mc.showStatus(status);
    gameOn = status == PreGameStatus::GameOn;
    if (gameOn) return activateWager();
    // With any other status, whoever has not turned up yet is shown as gone. playerJoined can
    // still set them to Present later.
    for (ExpectedPlayer& player : preloaded_players) {
        if (player.status == Presence::Expected) player.status = Presence::Gone;
    }
    updateWaitingDisp();
}

void Match::activateWager() {
    // A battle has no bet, so there is nothing to place or announce.
    if (wager_.bet() == 0) return;
    wager_.place(root_.wallet);
    root_.sounds.play("stop_s"_sound, {.volume = 0.75});
    screen_.youreon.announce(wager_.bet());
}

void Match::spawnAll(const std::vector<Starter>& starters, std::vector<std::size_t> course) {
    // The course is set before the racers are spawned into the race.
    screen_.body.apply([&](sim::Race& race) { race.course.cl_map = std::move(course); });
    for (const Starter& starter : starters) {
        // A rival who has kept quiet about itself would be missing from the results, and the pot would be paid twice.
        addGamePlayer(starter.mp_id, starter.profile.playername, protocol::userIdOf(starter.profile.playername));
        screen_.body.spawnPlayer(starter, starter.mp_id == myGameID);
    }
    if (!root_.music.all_sound_muted()) root_.sounds.playMusic("mix2"_sound, {.volume = 0.7, .times = 99});
    wtfcountdown = kCountdownFrom;
}

void Match::roundCountdown() {
    // The round table is open only between rounds, so the first tick after a round clears the old
    // one away and puts the racers back. Later ticks, and the countdown to the first round, skip
    // this.
    if (screen_.roundstats.opened) {
        screen_.mp_fail.getLost();
        screen_.roundstats.getLost();
        screen_.mp_leaderboard.setAllToZero();
        screen_.body.apply([](sim::Race& race) { sim::respawn(race); });
    }
    // Shows the number and then lowers it: starting from 3, the ticks would play count3, count2
    // and count1.
    screen_.start_mc.gotoAndPlay(fmt::format("count{}", wtfcountdown--));
}

void Match::startRoundRun() {
    // Made ready for the next round, since spawnAll sets it only for the first.
    wtfcountdown = kCountdownFrom;
    screen_.start_mc.gotoAndPlay("go");
    // Without a ticket the run is raced all the same; it places last.
    screen_.body.startRun(ticket_ ? ticket_->seed : root_.random.bits());
    screen_.stage().focusGame();
}

void Match::replay(const protocol::Message& message, const sim::HeardReport& heard) {
    const bool applied = screen_.body.hear(message, heard);
    const auto* death = std::get_if<sim::report::Die>(&heard.report);
    // Other reports change the race alone. Only a death that the race has accepted reaches the
    // leaderboard and the feed, and the dereference of rivalName below depends on the sender being
    // a known rival.
    if (!applied || !death) return;
    screen_.mp_leaderboard.updateHighscore(heard.sender, death->score);
    screen_.event_feed.newEvent(
        fmt::format("{} died with a score of {}", *screen_.body.rivalName(heard.sender), death->score));
}

void Match::closeGameRoom() {
    multiplayer_.leaveToMenu();
    // The answer may come after the match has ended with its screen, so the callback captures the
    // root and a copy of the bet, not this. Only a bet that was really taken is refunded.
    wager_.whenSettled([&root = root_, bet = wager_.bet()](bool taken) {
        if (!taken) return root.alert("All players left the game!\nThe game is closed!");
        root.alert(fmt::format("All players left the game!\nWager Refund: +{} Coins", bet));
        root.wallet.addCoins(bet, "Wager refund");
    });
}

}  // namespace pomvale::multiplayer

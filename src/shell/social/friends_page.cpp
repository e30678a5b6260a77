/*
 * Shows the player's friends as a row of figures with an info panel for the middle one. `enter`
 * requests the records, `friendsDataLoaded` sorts them and `dispFriends` builds the row. From then
 * on `friendsData` and `friendsMCList` run in parallel, and `cDispF` indexes both. A step moves
 * that index, slides the row and drops the panel, which `ftw2` refills and raises again.
 */
#include "shell/social/friends_page.h"

#include <fmt/core.h>

#include "shell/game_root.h"

namespace pomvale::shell {
namespace {

constexpr Millis kStepTime = 150ms;
constexpr Millis kNameFade = 300ms;
constexpr int kBadgeColumns = 9;
constexpr int kBadgeSlots = 35;
constexpr double kBadgePitch = 29.5;
constexpr double kBadgeSize = 27;

struct Slot {
    double x;
    double scale;
};

/// Where a figure stands that is `offset` places from the middle.
Slot getTransformForPos(int offset) {
    // The neighbour at offset 1 stands at about 75 with scale 1.13. From offset 6 on the places
    // are 48 apart, as 80 * 0.6, and from 18 on the scale is 0, so farther figures vanish.
    const double distance = std::abs(offset) / 15.0;
    return {offset * 80 * std::max(0.6, 1 - distance), offset == 0 ? 1.6 : std::max(0.0, 1.2 - distance)};
}

Point badgeCentre(int slot) {
    // Slot 0 lies at (-118, -35.4). Slot 34 is column 7 of row 3, at (88.5, 53.1), so the last row
    // is one badge short.
    return Point{slot % kBadgeColumns - (kBadgeColumns - 1) / 2.0, slot / kBadgeColumns - 1.2} * kBadgePitch;
}

}  // namespace

std::string_view rankSuffix(int rank) {
    constexpr std::string_view kSuffixes[] = {"th", "st", "nd", "rd"};
    // The tens digit is tested first: 11 and 112 get "th", but 21 gets "st". Ranks must not be
    // negative, as the last digit indexes the table.
    return rank % 100 / 10 == 1 || rank % 10 > 3 ? "th" : kSuffixes[rank % 10];
}

playerachievements_disp_812::playerachievements_disp_812(Place place)
    : Panel(std::move(place), {278, playerstats_mc::kSize.height}) {
    add<Text>("title", {0, -60}, theme::kBody, "Achievements");
    // A single shape carries all the sockets. It is added before the badges so that they are drawn
    // over it.
    Drawing& sockets = add<Shape>("", {}).drawing;
    for (int slot = 0; slot < kBadgeSlots; ++slot) {
        sockets.circle(badgeCentre(slot), kBadgeSize / 3, {.fill = theme::kPaperShade});
        badges_.push_back(
            &add<Picture>(fmt::format("a{}", slot + 1), badgeCentre(slot), Art{}, Size{kBadgeSize, kBadgeSize}));
    }
}

void playerachievements_disp_812::dispAchievements(const std::vector<std::string>& ids) {
    // Goes through all the slots and not just the ids, so a shorter list clears the badges of the
    // friend shown before. Unknown ids leave their slot empty, and ids past the last slot are not
    // shown.
    for (std::size_t slot = 0; slot < badges_.size(); ++slot)
        badges_[slot]->art = slot < ids.size() && findAchievement(ids[slot]) ? Art::find("awards/" + ids[slot]) : Art{};
}

/// A friend in the row, standing on its position.
class FriendsPage::pstrip_player : public Node {
public:
    pstrip_player(Place place, const Stats& row, Random& random) : Node(std::move(place)) {
        player.setScale(kScale);
        player.setOutfit(row.outfit, random);
        // A random starting frame keeps the figures from moving in step. A draw of 0.5 gives 12 +
        // 1 = 13.
        player.play(figure::Pose::Stand, toInt(roundHalfUp(random.next() * 24)) + 1);
        name_txt.setText(row.fbname);
    }

    static constexpr double kScale = 0.56;

    Shape shadow{at(""), Drawing().ellipse(Rect::centred({44, 7}, {3, 0}), {.fill = theme::kInk.withAlpha(0.18)})};
    // Raised by the scaled height of the soles, so that the feet touch the node's position at any
    // scale of the node.
    figure::Figure player{at("player", 0, -figure::kSoleY* kScale)};
    // A node of its own, so that the name can fade while the figure stays visible.
    Node name_disp{at("name_disp", 0, -116)};
    Text name_txt{name_disp.at("name_txt"), theme::kNameLabel, "", {.width = 120}};
};

FriendsPage::FriendsPage(Place place, GameRoot& root) : Screen(std::move(place), root) {
    // These stay hidden until the records arrive. `dispFriends` shows either the controls or the
    // note that there are no friends.
    nextp_btn.visible = prevp_btn.visible = noplayingfriends.visible = friendinfo_disp.visible = false;
    back33_btn.onClick([&root] { root.showMenu(); });
    nextp_btn.onClick([this] { step(1); });
    prevp_btn.onClick([this] { step(-1); });
    // Invitations are sent by a hosting page, and there is none.
    invite_btn.setEnabled(false);
    inviteincentive.onOver([this] {
        inviteincentive.tween({{inviteincentive.rotation, -3}}, 600ms, {easeOutElastic});
    });
    inviteincentive.onOut([this] { inviteincentive.tween({{inviteincentive.rotation, 0}}, kStepTime); });
}

void FriendsPage::enter() {
    root.client.store.loadKeys(
        *this, protocol::kPlayerObjects, root.core.friend_backs.value(),
        [this](const std::vector<net::Record>& rows) { friendsDataLoaded(rows); },
        [&root = root](const net::Error& error) {
            root.showMenu();
            root.alert(error.message);
        });
}

void FriendsPage::friendsDataLoaded(const std::vector<net::Record>& rows) {
    for (const net::Record& row : rows)
        if (Stats stats = Stats::fromJson(row.fields); !stats.fbname.empty()) friendsData.push_back(std::move(stats));
    // Highest score first; friends with equal scores keep the order in which they were loaded.
    std::ranges::stable_sort(friendsData, std::greater(), [](const Stats& stats) { return stats.run.highscore; });
    friends_stat_txt.setText(fmt::format("{} of your friends play Pomvale", rows.size()));
    dispFriends();
}

void FriendsPage::dispFriends() {
    loadingfriends.visible = false;
    noplayingfriends.visible = friendsData.empty();
    // Must return here, because `showRank` and `ftw2` index the lists without a check.
    if (friendsData.empty()) return;
    for (int i = 0; const Stats& row : friendsData) {
        const Slot slot = getTransformForPos(i);
        auto& figure = pstrip.add<pstrip_player>(fmt::format("friend{}", i), {slot.x, 0}, row, root.random);
        figure.setScale(slot.scale);
        // Only the first friend starts in the middle, so only that name is visible.
        figure.name_disp.alpha = i++ == 0;
        friendsMCList.push_back(&figure);
    }
    nextp_btn.visible = prevp_btn.visible = friendinfo_disp.visible = true;
    showRank();
    ftw2();
}

void FriendsPage::step(int by) {
    // Steps past either end are ignored. This also covers an empty list, where `cDispF` is 0.
    if (cDispF + by < 0 || cDispF + by >= std::ssize(friendsData)) return;
    cDispF += by;
    showRank();
    tweenFriendsDisp();
}

void FriendsPage::showRank() {
    rank_txt.setMarkup(fmt::format("{}<font size='20'>{}</font>", cDispF + 1, rankSuffix(cDispF + 1)));
    prevp_btn.setEnabled(cDispF > 0);
    nextp_btn.setEnabled(cDispF + 1 < std::ssize(friendsData));
    // The middle figure is the largest and overlaps its neighbours, so it has to be in front.
    friendsMCList[cDispF]->toFront();
}

void FriendsPage::tweenFriendsDisp() {
    // Offsets count from the middle: with `cDispF` at 2, the first friend gets -2 and the third
    // gets 0. The increment sits in the last use, after the slot is computed.
    for (int offset = -cDispF; pstrip_player * figure : friendsMCList) {
        const Slot slot = getTransformForPos(offset);
        figure->tween({{figure->x, slot.x}, {figure->scaleX, slot.scale}, {figure->scaleY, slot.scale}}, kStepTime);
        figure->name_disp.tween({{figure->name_disp.alpha, offset++ == 0 ? 1.0 : 0.0}}, kNameFade);
    }
    dispPlayerInfo(friendsData[cDispF]);
    // The row slides while the panel drops. The panel's return starts only when the drop is done,
    // so a step takes twice `kStepTime`.
    friendinfo_disp.tween({{friendinfo_disp.y, kPanelAwayY}}, kStepTime, {.ease = linear, .done = [this] { ftw2(); }});
}

void FriendsPage::dispPlayerInfo(const Stats& row) {
    friendinfo_disp.stats_disp.setup(row);
    friendinfo_disp.achievements_disp.dispAchievements(row.achievements);
}

void FriendsPage::ftw2() {
    // Reads `cDispF` afresh, so the panel matches the friend now in the middle even after several
    // quick steps. `dispFriends` also calls this for the first showing, when the panel is still
    // down.
    dispPlayerInfo(friendsData[cDispF]);
    friendinfo_disp.tween({{friendinfo_disp.y, kStageHeight}}, kStepTime, {.ease = linear});
}

}  // namespace pomvale::shell

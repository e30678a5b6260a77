// The room screen's step of each frame: every avatar's pose and place, names and bubbles kept clear of each other,
// the view following its target, the room's depth order, the bar and pointer, and the room's sounds by where they come
// from.

#include <algorithm>
#include <cmath>

#include "figure/poses.h"
#include "market/market_screen.h"
#include "market/market_screen_parts.h"
#include "shell/game_root.h"

namespace pomvale::market {
namespace {

using catalog::Pose;
using catalog::market::kFeetHeight;
using catalog::market::MapPoint;
using catalog::market::ObjectType;
using namespace screen;

/// Room units between two bubbles that one lifts above the other, and between two names that one drops below the
/// other.
constexpr double kBubbleGap = 2, kNameGap = 2;
/// A bubble keeps this far inside the stage's edges.
constexpr double kViewMargin = 3;
constexpr int kAreaCheckFrames = 20;
constexpr double kPointerFade = 50;
/// The hover card floats this far above the avatar's position, on the stage.
constexpr double kHoverCardRise = 48;

/// Moves `box` up or down until it covers none of `placed`, nor comes within `gap` of one beside it, and adds it to
/// them there. A box moved up keeps `gap` below it too.
Rect settleClear(std::vector<Rect>& placed, Rect box, double gap, bool upward) {
    for (bool moved = true; moved;) {
        moved = false;
        for (const Rect& other : placed) {
            const bool covers = box.x < other.right() + gap && other.x < box.right() + gap && box.y < other.bottom() &&
                                other.y < box.bottom();
            if (!covers) continue;
            box.y = upward ? other.y - box.height - gap : other.bottom();
            moved = true;
        }
    }
    placed.push_back(box);
    return box;
}

}  // namespace

void MarketScreen::loop() {
    for (RoomMachine* machine : machines_) machine->step();
    calculatePlayers();
    placeLabels();
    updateView();
    orderObjects();
    updateUI();
}

void MarketScreen::calculatePlayers() {
    const double t = ctime();
    for (auto& [id, player] : players_) {
        Avatar& avatar = *player.mc;
        switch (player.state) {
            case AvatarState::Gesture:
                avatar.show(player.gesture, player.frame);
                if (++player.frame > figure::lengthOf(player.gesture)) {
                    player.state = AvatarState::Idle;
                    if (id == myID_) meDoneGeasture();
                }
                break;
            case AvatarState::AtMachine:
                if (player.machine) {
                    const MapPoint at = catalog::market::userSpot(*player.machine, offsetOf(player.machine->type));
                    avatar.moveTo({at.x, at.y});
                }
                // A spin pulls the lever once.
                if (player.gesture == Pose::PullLever && player.frame < figure::lengthOf(Pose::PullLever)) {
                    avatar.show(Pose::PullLever, ++player.frame);
                } else {
                    player.gesture = Pose::Stand;
                    avatar.show(Pose::Stand, ++player.frame);
                }
                break;
            case AvatarState::Seated:
                if (player.chair) {
                    const MapPoint at = catalog::market::userSpot(*player.chair, offsetOf(ObjectType::Chair));
                    avatar.moveTo({at.x, at.y});
                }
                avatar.show(avatar.facesLeft() ? Pose::SitBack : Pose::Sit, ++player.frame);
                avatar.placeName(avatar.facesLeft() ? 1 : -1);
                break;
            case AvatarState::Walking: {
                if (t >= player.runstop) {
                    player.forcerun = false;
                    avatar.show(Pose::Stand, 1);
                    avatar.moveTo({player.to.x, player.to.y});
                    player.state = AvatarState::Idle;
                    if (id == myID_) meDoneRun();
                    break;
                }
                const double f = (t - player.runstart) / (player.runstop - player.runstart);
                const MapPoint p{player.start.x + (player.to.x - player.start.x) * f,
                                 player.start.y + (player.to.y - player.start.y) * f};
                if (!player.forcerun && !inMap({p.x, p.y + kFeetHeight})) {
                    player.state = AvatarState::Idle;
                    avatar.show(Pose::Stand, 1);
                    player.to = positionOf(avatar);
                    if (id == myID_) meDoneRun();
                    break;
                }
                avatar.moveTo({p.x, p.y});
                avatar.show(Pose::Walk, ++player.frame);
                break;
            }
            // Standing and sitting sway a little, each avatar in its own time.
            case AvatarState::Idle: avatar.show(player.offer_item ? Pose::Offer : Pose::Stand, ++player.frame); break;
        }
        if (player.state != AvatarState::Seated) avatar.placeName(0);
        avatar.offer_sign.visible = player.state == AvatarState::Idle && player.offer_item.has_value();
        fadeBubble(player);
    }
}

void MarketScreen::placeLabels() {
    // Front to back: the label nearest the front keeps its place, and one that would cover another moves clear of
    // it, a name downward and a bubble upward.
    std::vector<Avatar*> avatars;
    for (auto& [id, player] : players_) avatars.push_back(player.mc.get());
    std::ranges::stable_sort(avatars, std::greater{}, [](const Avatar* avatar) { return avatar->y; });
    std::vector<Rect> names, bubbles;
    // A bubble keeps whole within the view, sliding along over its tail at an edge.
    const Point viewLeft = room.fromStage({kViewMargin, 0}), viewRight = room.fromStage({kStageWidth - kViewMargin, 0});
    for (Avatar* avatar : avatars) {
        avatar->placeLabels();
        const Rect name = avatar->nameBox();
        avatar->dropName(settleClear(names, name, kNameGap, false).y - name.y);
        if (!avatar->chat_disp.visible) continue;
        const Size size = avatar->chat_disp.boxSize();
        const double outLeft = viewLeft.x - (avatar->x - size.width / 2);
        const double outRight = avatar->x + size.width / 2 - viewRight.x;
        avatar->chat_disp.shiftBox(outLeft > 0 ? outLeft : outRight > 0 ? -outRight : 0);
        const Rect rest{avatar->x - size.width / 2 + avatar->chat_disp.bg.x,
                        avatar->y + Avatar::kBubbleRest - size.height, size.width, size.height};
        avatar->chat_disp.y = settleClear(bubbles, rest, kBubbleGap, true).bottom() - avatar->y;
    }
}

void MarketScreen::updateView() {
    std::optional<MapPoint> target = viewPoint_;
    if (viewAvatar_) {
        if (const RoomPlayerEntry* player = entry(*viewAvatar_)) target = positionOf(*player->mc);
    }
    if (!target) return;
    const double s = viewscale;
    double goalX = -target->x * s + kStageWidth / 2, goalY = -target->y * s + kStageHeight / 2;
    if (room.map) {
        // The camera keeps the room's edges at the stage's, where the room is larger than the stage.
        const auto keepIn = [](double goal, double extent, double stage) {
            return extent <= stage ? (stage - extent) / 2 : std::clamp(goal, stage - extent, 0.0);
        };
        goalX = keepIn(goalX, room.map->width * s, kStageWidth);
        goalY = keepIn(goalY, room.map->height * s, kStageHeight - kBarHeight);
    }
    if (room.scaleX != s) {
        room.setScale(s);
        room.moveTo({std::round(goalX), std::round(goalY)});
        return;
    }
    room.x += std::round((goalX - room.x) / 4);
    room.y += std::round((goalY - room.y) / 4);
}

void MarketScreen::orderObjects() {
    std::vector<std::pair<double, Node*>> band;
    for (Node* prop : room.sortedProps) band.emplace_back(prop->y, prop);
    for (RoomObjectClip* object : room.objects) band.emplace_back(object->y, object);
    for (auto& [id, player] : players_) band.emplace_back(player.mc->y + kFeetHeight, player.mc.get());
    std::ranges::stable_sort(band, {}, &std::pair<double, Node*>::first);
    for (std::size_t i = 0; i < band.size(); ++i) band[i].second->setDepth(i);
    for (auto& [id, player] : players_) {
        if (player.mc->highlighted) player.mc->toFront();
    }
}

void MarketScreen::updateUI() {
    const RoomPlayerEntry* me = entry(myID_);
    // The room takes a gesture only from a player who is free: not seated, at a machine or trading.
    const bool free =
        me && me->state != AvatarState::Seated && me->state != AvatarState::AtMachine && !trade_.intrade();
    uibar.geastures_btn.setEnabled(free);
    if (me && room.map) {
        if (areacheck_counter <= kAreaCheckFrames) {
            ++areacheck_counter;
        } else {
            areacheck_counter = 0;
            const bool chillout = room.map->inChillout({me->mc->x, me->mc->y + kFeetHeight});
            uibar.area_disp.art = chillout ? "market/ui/area_chillout"_art : "market/ui/area_trading"_art;
            if (const std::string area = chillout ? "chillout" : "trading"; area != c_area) {
                c_area = area;
                offers_.wentArea(area);
            }
        }
    }
    if (chatlog_dragoffset) {
        const Point mouse = chatlog.pointer();
        chatlog.bar.moveTo({mouse.x + chatlog_dragoffset->x, mouse.y + chatlog_dragoffset->y});
        chatlog.reshape();
    }
    followHoveredPlayer();
    const Point mouse = stage().pointerPosition();
    if (!map_selectable || mouse.y > barTop() - 4) {
        pointer.visible = tooltip.visible = false;
        return;
    }
    if (tooltip.visible) {
        tooltip.moveTo(mouse);
        pointer.visible = false;
        return;
    }
    pointer.moveTo(mouse);
    const MapPoint at = roomPointer();
    pointer.visible = !highlightedPlayer && me && inMap(at);
    pointer.alpha = std::min(1.0, distance(at, positionOf(room.runtarget)) / kPointerFade);
}

void MarketScreen::followHoveredPlayer() {
    const RoomPlayerEntry* player = highlightedPlayer ? entry(*highlightedPlayer) : nullptr;
    if (!player || !listplayer.visible) return;
    // Whole on the stage, also over an avatar at its edge.
    const double half = kHoverCardWidth / 2;
    listplayer.moveTo({std::clamp(room.x + player->mc->x * room.scaleX, half, kStageWidth - half),
                       room.y + player->mc->y * room.scaleY - kHoverCardRise});
}

void MarketScreen::normalizeView() {
    viewAvatar_ = myID_;
    viewPoint_.reset();
    viewscale = 1;
    map_selectable = true;
}

void MarketScreen::focusPoint(double x, double y, double scale) {
    // The view moves away from under the pointer, which would leave the label of what it pointed at behind.
    hideTooltip();
    viewAvatar_.reset();
    viewPoint_ = MapPoint{x, y};
    viewscale = scale;
}

// Sounds that come from a place in the room are louder the nearer it is to what the camera looks at.

std::optional<MapPoint> MarketScreen::cameraTarget() const {
    if (viewPoint_) return viewPoint_;
    if (viewAvatar_) {
        const auto found = players_.find(*viewAvatar_);
        if (found != players_.end()) return MapPoint{found->second.mc->x, found->second.mc->y};
    }
    return std::nullopt;
}

std::optional<Playback> MarketScreen::soundTransform(MapPoint at, double factor) const {
    const std::optional<MapPoint> target = cameraTarget();
    if (!target) return std::nullopt;
    constexpr double kHearing = 1000, kPanWidth = 400;
    const double volume = std::max(0.0, (kHearing - std::hypot(at.x - target->x, at.y - target->y)) / kHearing);
    return Playback{.volume = volume * factor, .pan = std::clamp((at.x - target->x) / kPanWidth, -1.0, 1.0)};
}

void MarketScreen::playRoomSound(const SoundName& name, MapPoint at) {
    constexpr double kQuietest = 0.1;
    const std::optional<Playback> playback = soundTransform(at);
    if (playback && playback->volume >= kQuietest) root.sounds.play(name, *playback);
}

}  // namespace pomvale::market

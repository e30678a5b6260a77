/*
 * Poses and paints a jointed stick figure. An outfit becomes a Look of pictures, and a pose with
 * its frame becomes a Skeleton of joint positions; painting works from these two and the public
 * state, such as flap and condition. The order of painting gives the depth: back item, far arm,
 * far leg, trunk, near leg, head, near arm.
 */
#include "figure/figure.h"

#include "ui/theme.h"

namespace pomvale::figure {
namespace {

constexpr double kLimbWidth = 9;
constexpr double kHeadRadius = 20;
constexpr double kHandRadius = 6;
/// Degrees by which wings sweep down in a beat, and by which the far wing stands above the near one.
constexpr double kWingSweep = 65;
constexpr double kFarWingTurn = 18;
/// Degrees by which a bag swings with the arm.
constexpr double kDangle = 14;

}  // namespace

Figure::Figure(Place place)
    : Node(std::move(place)),
      headDisc_(Drawing().circle({}, kHeadRadius, {theme::kFigure, {}})),
      handDisc_(Drawing().circle({}, kHandRadius, {theme::kFigure, {}})) {}

void Figure::setOutfit(const catalog::Outfit& outfit, Random& random) {
    look_ = Look::of(outfit);
    // The chocolate goes to the front of the list so that it is drawn first, under whatever is
    // worn on the head.
    if (shocomouth && !catalog::namesAnItem(outfit.mouth))
        look_.head.insert(look_.head.begin(), "figure/shocomouth"_art);
    colors = look_.tinted ? std::optional(brainTint(random)) : std::nullopt;
    // Poses again because the look can turn Stand into Groove. The arm frame falls back to 0,
    // which ends a firing pose.
    show(pose_, frame_);
}

void Figure::dressLike(const Figure& other) {
    look_ = other.look_;
    colors = other.colors;
}

void Figure::show(Pose pose, int frame, int armFrame) {
    pose_ = pose;
    frame_ = frame;
    firing_ = armFrame >= kFirstGunFrame;
    skeleton_ = Skeleton::of(withThrowArm(stanceOf(shownPose(), frame), armFrame));
}

void Figure::play(Pose pose, int frame) {
    show(pose, frame);
    // A second call while playing changes the pose but starts no second timer, which would double
    // the speed.
    if (!playhead_.active()) playhead_ = eachFrame([this] { advance(); });
}

void Figure::paint(Canvas& canvas) const {
    paintBack(canvas);
    paintArm(canvas, kElbow2, kHand2);
    paintLeg(canvas, kKnee2, kFoot2);
    paintLimb(canvas, kHip, kNeck, kHead);
    paintLeg(canvas, kKnee1, kFoot1);
    paintHead(canvas);
    paintArm(canvas, kElbow1, kHand1);
}

void Figure::paintHead(Canvas& canvas) const {
    canvas.draw(headDisc_, Transform::moving(joints()[kHead]));
    const auto onHead = Transform::placing(joints()[kHead], skeleton_.turn(kHead, kNeck));
    for (const Art& art : look_.head) {
        const bool dazed = condition != Condition::Well && art == "figure/plain_eyes"_art;
        canvas.draw(dazed ? "figure/dazed_eyes"_art : art, onHead);
    }
}

void Figure::paintLimb(Canvas& canvas, Joint root, Joint middle, Joint end) const {
    // Leaves out the upper bone of an arm or leg and marks the cut at the elbow or knee. The
    // trunk, known by its end at the head, is drawn whole.
    if (condition == Condition::Severed && end != kHead) {
        const Point cut = joints()[middle];
        return canvas.draw(Drawing()
                               .line(cut, joints()[end], theme::kFigure, kLimbWidth)
                               .circle(cut, kLimbWidth / 2, {theme::kDanger, {}}));
    }
    canvas.draw(
        Drawing().polyline(std::array{joints()[root], joints()[middle], joints()[end]}, theme::kFigure, kLimbWidth));
}

void Figure::paintArm(Canvas& canvas, Joint elbow, Joint hand) const {
    paintLimb(canvas, kNeck, elbow, hand);
    canvas.draw(handDisc_, Transform::moving(joints()[hand]));
    // A gun that is being fired takes both hands.
    if (!look_.hands || !holdsItem || (firing_ && hand == kHand2)) return;
    // The result is 0 for a forearm pointing forwards and 90 for one hanging down. A dangling item
    // takes only 14 times the sine of it, so 0 and 14 degrees.
    const double turn = skeleton_.turn(elbow, hand) + 90;
    canvas.draw(look_.hands,
                Transform::placing(joints()[hand], look_.dangles ? kDangle * std::sin(toRadians(turn)) : turn));
}

void Figure::paintLeg(Canvas& canvas, Joint knee, Joint foot) const {
    paintLimb(canvas, kHip, knee, foot);
    const auto onFoot = Transform::placing(joints()[foot], skeleton_.shoeRotation[foot - kFoot1]);
    canvas.draw(look_.shoes, onFoot);
    if (look_.flapShoes && flap > 0 && flap < 1)
        canvas.draw("figure/flyer"_art, onFoot * Transform::placing({}, wingBeat()));
}

void Figure::paintBack(Canvas& canvas) const {
    if (!look_.back) return;
    const double turn = skeleton_.turn(kNeck, kHip);
    // Flap shoes take the beat for themselves, so wings worn with them keep still.
    const double beat = look_.winged && !look_.flapShoes ? wingBeat() : 0;
    if (look_.winged) canvas.draw(look_.back, Transform::placing(joints()[kNeck], turn + beat + kFarWingTurn, 0.9));
    canvas.draw(look_.back, Transform::placing(joints()[kNeck], turn + beat));
}

double Figure::wingBeat() const {
    // The root makes the first stroke quick: at flap 0.25 the sine is 1 and the turn -65, and the
    // other three quarters bring it back to 0.
    return -kWingSweep * std::sin(std::numbers::pi * std::sqrt(flap));
}

}  // namespace pomvale::figure

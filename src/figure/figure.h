#pragma once

#include "figure/look.h"
#include "figure/poses.h"
#include "platform/display/node.h"

namespace pomvale::figure {

/// What has become of a figure. A severed one keeps its trunk, its forearms and its shins.
enum class Condition { Well, KnockedOut, Severed };

/// The one stick figure of every screen, in figure units: scale it to fit, by `kRunnerScale` for a runner. It either
/// plays a pose by itself, or shows whatever frame or joints its owner gives it.
class Figure : public Node {
public:
    explicit Figure(Place place);

    /// Dresses the figure afresh. Chance picks the brain hat's tint.
    void setOutfit(const catalog::Outfit& outfit, Random& random);
    /// Wears what another figure wears, in the same tint.
    void dressLike(const Figure& other);
    void setColor(std::string_view skin) { glow = skinGlow(skin); }

    void show(Pose pose, int frame, int armFrame = 0);
    /// For a ragdoll, in figure units.
    void show(const Joints& joints) { skeleton_ = Skeleton::of(joints); }
    /// Plays a pose from a frame on, until `stop`: for menus and cards, where nothing else drives the figure.
    void play(Pose pose = Pose::Stand, int frame = 1);
    void stop() { playhead_.cancel(); }
    /// Moves on by one frame of the pose.
    void advance() { show(pose_, frame_ + 1); }
    const Joints& joints() const { return skeleton_.joints; }

    /// The main menu's figure has been at the chocolate; a worn mouth hides that. Set it before dressing.
    bool shocomouth = false;
    /// How far a beat of the wings or the flap shoes has got, from 0 to 1.
    double flap = 0;
    /// False while the held item is in flight.
    bool holdsItem = true;
    Condition condition = Condition::Well;

    void paint(Canvas& canvas) const override;
    int currentFrame() const override { return static_cast<int>(shownPose()); }

private:
    Pose shownPose() const { return pose_ == Pose::Stand && look_.grooves ? Pose::Groove : pose_; }
    void paintLimb(Canvas& canvas, Joint root, Joint middle, Joint end) const;
    void paintArm(Canvas& canvas, Joint elbow, Joint hand) const;
    void paintLeg(Canvas& canvas, Joint knee, Joint foot) const;
    void paintHead(Canvas& canvas) const;
    void paintBack(Canvas& canvas) const;
    double wingBeat() const;

    /// The head and the hands, drawn about 0,0 once and placed on their joints in each frame.
    Drawing headDisc_, handDisc_;
    Look look_ = Look::of({});
    Pose pose_ = Pose::Stand;
    int frame_ = 1;
    bool firing_ = false;
    Timer playhead_;
    Skeleton skeleton_ = Skeleton::of(stanceOf(pose_, frame_));
};

}  // namespace pomvale::figure

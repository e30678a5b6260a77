#pragma once

#include "figure/backgrounds.h"
#include "platform/display/picture.h"
#include "rules/sim/core/camera.h"

namespace pomvale::run {

/// The sky and the scenery that scrolls slowly behind a run. It lies on the stage, beneath the world.
class Backdrop : public Node {
public:
    explicit Backdrop(Place place, std::string_view background = "");

    /// An id that names no background gives the default one.
    void setBackground(std::string_view id);
    void follow(const sim::Camera& camera);

private:
    /// A picture repeated side by side, which moves by a share of what the world does.
    class Strip : public Node {
    public:
        Strip(Place place, double parallax) : Node(std::move(place)), parallax_(parallax) {}

        Art art;

        void follow(const sim::Camera& camera);
        void paint(Canvas& canvas) const override;

    private:
        double parallax_;
    };

    Picture gbg{at("gbg")};
    Strip bg_strip2{at("bg_strip2"), 1.0 / 8};
    Strip bg_strip{at("bg_strip"), 1.0 / 5};
};

/// The floor that goes with a background.
Art floorOf(std::string_view background);
void paintFloor(Canvas& canvas, const Art& floor, const sim::Camera& camera);
/// The clouds above the usual view, by which a launched runner can tell how it flies.
void paintHighClouds(Canvas& canvas, const sim::Camera& camera);

}  // namespace pomvale::run

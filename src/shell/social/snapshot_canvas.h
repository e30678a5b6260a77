#pragma once

#include "figure/figure.h"
#include "figure/item_picture.h"
#include "platform/paint/image.h"
#include "shell/common/logo.h"
#include "shell/common/orchard.h"

namespace pomvale::shell {

/// The poster of a player's figure. Its position is its top left corner.
class snapcanvas_1501 : public Node {
public:
    static constexpr Rect kArea{0, 0, 550, 300};
    static constexpr int kPoses = 10;

    explicit snapcanvas_1501(Place place);

    void dress(const catalog::Outfit& outfit, std::string_view skinId, Random& random);
    /// `pose` counts from 1 to `kPoses`; `hue` turns the scenery's colours, in degrees.
    void update(int pose, int hue, const std::string& headlineText, const std::string& additional);
    /// 600 x 315, opaque.
    Image getScreenshot() const;

private:
    static constexpr double kGroundY = 262;

    Orchard bg{at("bg"), kGroundY};
    /// A huge, faint echo of the figure.
    figure::Figure p2{at("p2", 370, 230)};
    figure::Figure p1{at("p1", 135, 178)};
    figure::SkinCard skin{at("skin", 400, 228), {264, 92}};
    Node headline{at("headline", 400, 214)};
    Text txt{headline.at("txt"), theme::kSplashBanner, "", {.width = 236}};
    Text additional_txt{at("additional_txt", 400, 249), theme::kSnapshotLabel, "", {.width = 236}};
    Logo logo_{at("", 472, 36)};
};

}  // namespace pomvale::shell

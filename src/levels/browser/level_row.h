#pragma once

#include "levels/published_level.h"
#include "ui/button.h"

namespace pomvale::levels {

/// One line of the browser. Its tint goes from red to green with the share of likes.
class level_e_1331 : public ui::Pressable {
public:
    static constexpr Size kSize{556, 28};
    // Where the columns are.
    static constexpr double kNameX = -256, kDateX = 66, kLikesX = 128, kDislikesX = 178, kFailRateX = 242;

    explicit level_e_1331(Place place);

    void show(PublishedLevel level);
    const PublishedLevel& info() const { return info_; }

private:
    void stateChanged() override;

    PublishedLevel info_;

    Shape bg{at("bg")};
    /// The highlight under the pointer.
    Shape sel{at("sel")};
    Text name_txt{at("name_txt", kNameX, 0), theme::kBody.left(), "", {.width = 290}};
    Text date_txt{at("date_txt", kDateX, 0), theme::kSmall};
    Text likes_txt{at("likes_txt", kLikesX, 0), theme::kBody, "", {.width = 46}};
    Text dislikes_txt{at("dislikes_txt", kDislikesX, 0), theme::kBody, "", {.width = 46}};
    Text failrate_txt{at("failrate_txt", kFailRateX, 0), theme::kBody};
};

}  // namespace pomvale::levels

#pragma once

#include "platform/display/stage.h"
#include "ui/window.h"

namespace pomvale::shell {

/// The quality switches step from high to low, to medium and back to high.
constexpr Quality nextQuality(Quality quality) {
    return quality == Quality::HIGH ? Quality::LOW : quality == Quality::LOW ? Quality::MEDIUM : Quality::HIGH;
}

constexpr const char* qualityName(Quality quality) {
    return quality == Quality::HIGH ? "High" : quality == Quality::LOW ? "Low" : "Medium";
}

/// The settings window, whose one setting is the graphics quality.
class setting1s : public ui::Window {
public:
    explicit setting1s(Place place)
        : Window(std::move(place), {.title = "Settings", .size = {300, 140}, .cover = true}) {}

private:
    /// Frame 1 is high, 2 medium and 3 low.
    class QualitySwitch : public ui::Button {
    public:
        explicit QualitySwitch(Place place) : Button(std::move(place), "", {.size = {92, 32}}) {
            setLabel(qualityName(stage().quality));
            onClick([this] {
                stage().quality = nextQuality(stage().quality);
                setLabel(qualityName(stage().quality));
            });
        }

        int currentFrame() const override { return static_cast<int>(stage().quality) + 1; }
    };

    Picture icon{at("", -118, 6), "menu/quality"_art, {36, 36}};
    Text caption{at("caption", -92, 6), theme::kMessage.left(), "Graphics quality"};
    QualitySwitch qual{at("qual", 88, 6)};
    Text hint{at("hint", 0, 46), theme::kCaption, "A lower quality is easier on a slow machine."};
};

}  // namespace pomvale::shell

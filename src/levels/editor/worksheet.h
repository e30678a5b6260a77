#pragma once

#include "levels/editor/draft.h"
#include "levels/editor/tool.h"
#include "platform/display/picture.h"
#include "run/view/prop_pictures.h"

namespace pomvale::levels {

/// The squared sheet that lies over the level while it is edited. It gets the pointer wherever no button or dialog
/// does, and applies the chosen tool there.
class Worksheet : public Node {
public:
    Worksheet(Place place, run::body_832& body, Draft& draft);

    void setTool(Tool tool);

    void handle(Gesture gesture) override;
    /// The wheel scrolls along the level with any tool.
    bool handleWheel(double notches) override;
    void paint(Canvas& canvas) const override;

private:
    /// The prop that a press would place.
    struct spawn_array : run::PropPicture {
        using PropPicture::PropPicture;
        int currentFrame() const override { return static_cast<int>(kind); }
    };

    /// The cell under the pointer.
    Point spawnPos() const;
    void spawn_loop();
    void drag_down();
    /// Moves the level as near to that offset as its start and the ground allow.
    void panTo(Point offset);

    run::body_832& body_;
    Draft& draft_;
    Tool tool_ = Tool::None;
    bool hovered_ = false;
    Timer drag_loop;

    spawn_array spawnarray{at("spawnarray"), sim::PropKind::Box};
    Shape cell_mark{at("cell_mark")};
};

}  // namespace pomvale::levels

#include "support/test_stage.h"
#include "ui/scroll_view.h"
#include "ui/window.h"

namespace pomvale::ui {
namespace {

using Widgets = test::StageTest;

TEST_F(Widgets, ADimmedButtonTakesNoInputAndLetsNoneThrough) {
    int clicks = 0;
    stage.add<Button>("", {100, 100}, "Beneath").onClick([&] { clicks += 100; });
    Button& button = stage.add<Button>("", {100, 100}, "OK");
    button.onClick([&] { ++clicks; });
    stage.feedPress({100, 100});
    EXPECT_EQ(button.state(), Pressable::State::Pressed);
    stage.feedRelease({100, 100});
    button.setEnabled(false);
    click({100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AWindowWithACoverHoldsBackTheStageUntilItIsClosed) {
    Button& beneath = stage.add<Button>("", {20, 20}, "Beneath");
    const Ref<Window> window = stage.add<Window>("", kStageCentre, WindowLook{.cover = true});
    EXPECT_EQ(stage.hitTest({20, 20}), window.get());
    click(window->close.toStage({}));
    EXPECT_EQ(stage.hitTest({20, 20}), &beneath);
}

TEST_F(Widgets, AListScrollsByWheelAndBarWithinItsContent) {
    List& list = stage.add<List>("", {0, 0}, ListLook{.size = {200, 100}, .pitch = {0, 30}, .empty = "Nothing"});
    EXPECT_TRUE(list.empty_txt.visible);
    for (int i = 0; i < 10; ++i) list.append<Button>("row", "Row");
    EXPECT_FALSE(list.empty_txt.visible);
    EXPECT_EQ(stage.hitTest({92, 135}), nullptr) << "a row out of view takes no click";

    stage.feedPointerMove({92, 15});
    stage.feedWheel(100);
    EXPECT_EQ(list.offset(), 200);

    stage.feedPress(list.scr.bar.toStage({0, 5}));
    stage.feedPointerMove({400, -50});
    frames(1);
    EXPECT_EQ(list.offset(), 0);
    stage.feedRelease({400, -50});
    stage.feedPointerMove({194, 90});
    frames(1);
    EXPECT_EQ(list.offset(), 0) << "a release anywhere ends the drag";
}

}  // namespace
}  // namespace pomvale::ui

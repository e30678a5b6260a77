/*
 * Checks that a Renderer which repaints only what changed shows the same picture as painting
 * everything afresh. The tests change a scene, render it with a long-lived Renderer and compare
 * its snapshot with Image::capture, mostly allowing a channel to differ by 12. Where nothing
 * changed, a further render must report no areas. Random numbers have fixed seeds, so a failing
 * round comes back on the next run. The remaining tests read single pixels or compare whole images
 * for effects, qualities and decoding.
 */
#include "platform/paint/renderer.h"

#include <QImage>
#include <QPainter>

#include "platform/display/picture.h"
#include "platform/paint/image.h"
#include "platform/text/text.h"
#include "rules/random.h"
#include "support/test_stage.h"

namespace pomvale {
namespace {

struct Painting : test::StageTest {
    static Shape& square(Node& parent, Point position, Color color) {
        return parent.add<Shape>("", position, Drawing().rect({-10, -10, 20, 20}, {.fill = color}));
    }
    // Captures at scale 1 over black, so x and y are stage units and the colours read are those of
    // the paint alone.
    Color pixelAt(int x, int y) { return Image::capture(stage, {0, 0, 100, 100}, 1, 0x000000).pixel(x, y); }

    /// An image over the pixels of another, as a window lends them.
    static QImage over(QImage& pixels) {
        // The result owns no pixels: what is painted on it lands in the given image, which must
        // outlive it. The row length is passed on because rows may be padded.
        return {pixels.bits(), pixels.width(), pixels.height(), pixels.bytesPerLine(), pixels.format()};
    }

    /// The largest difference of any channel of any pixel.
    static int difference(const Image& one, const Image& other) {
        int largest = 0;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x) {
                const Color a = one.pixel(x, y), b = other.pixel(x, y);
                largest = std::max({largest, std::abs(a.red() - b.red()), std::abs(a.blue() - b.blue())});
            }
        }
        return largest;
    }
};

TEST_F(Painting, RepaintingOnlyTheChangesGivesTheWholePicture) {
    const RenderView view{.area = {0, 0, 120, 90}, .scale = 1.5, .still = true};
    Random random(7);
    // Two looks of one size that differ in a corner, for a picture that changes in place.
    Node& art = stage.add<Node>("", {});
    square(art, {10, 10}, 0xE0C020);
    Shape& corner = square(art, {14, 14}, 0x20C0E0);
    std::vector<Art> looks{Image::capture(art, {0, 0, 30, 30}).art()};
    corner.moveTo({18, 16});
    looks.push_back(Image::capture(art, {0, 0, 30, 30}).art());
    // The two looks are captured by now, so their model must not stay in the scene.
    art.remove();

    Node& group = stage.add<Node>("", {});
    auto& changing = group.add<Picture>("", {20, 20}, looks[0]);
    // The group is in the list along with its children, so a change to it moves or fades several
    // nodes at once, while the text lies outside it and overlaps them.
    std::vector<Node*> nodes{&group,
                             &square(group, {30, 30}, 0xFF0000),
                             &square(group, {40, 35}, 0x0000FF),
                             &group.add<Picture>("", {60, 40}, "ui/coin"_art),
                             &changing,
                             &stage.add<Text>("", {50, 45}, TextStyle{.color = 0xFFFFFF}, "Pomvale")};
    Renderer renderer;
    for (int round = 0; round < 80; ++round) {
        Node& node = *random.pick(nodes);
        // The look changes every third round, whichever node was picked: rounds 0 to 2 show the
        // first, 3 to 5 the second.
        changing.art = looks[round / 3 % 2];
        // Changes add up over the rounds, so a node that once got a glow or a tint keeps it while
        // it is moved, turned and hidden later.
        switch (random.below(7)) {
            case 0: node.moveTo({random.between(0, 70), random.between(0, 50)}); break;
            case 1: node.rotation = random.between(-30, 30); break;
            case 2: node.alpha = random.between(0.3, 1.3); break;
            case 3: node.toFront(); break;
            case 4: node.visible = random.next() < 0.7; break;
            case 5: node.glow = Glow{0xFF00FF, random.between(2, 12)}; break;
            case 6: node.colors = ColorMatrix::offset(random.between(0, 99), 0, 0); break;
        }
        renderer.render(stage, view);
        ASSERT_LE(difference(renderer.snapshot(), Image::capture(stage, view.area, view.scale, view.background)), 12)
            << round;
        // Rendering again without a change must repaint nothing, or else a scene at rest would
        // keep costing work.
        ASSERT_THAT(renderer.render(stage, view), testing::IsEmpty());
    }
}

TEST_F(Painting, ALoopOfLooksRepaintsOnlyWhatMovesOnceItHasComeRound) {
    const RenderView view{.area = {0, 0, 120, 90}, .scale = 2, .background = 0x203040, .still = true};
    Shape& behind = square(stage, {60, 45}, 0x40A060);
    behind.setScale(4);
    // A body that stands still, and a hand that waves above it.
    Node& scene = stage.add<Node>("", {});
    Node& figure = scene.add<Node>("", {40, 30});
    figure.repeatsLooks = true;
    square(figure, {0, 20}, 0x000000);
    Shape& hand = square(figure, {30, 0}, 0xE0C020);
    hand.setScale(0.5);
    // The top of the body in pixels: the figure stands at 30, the body's centre 20 lower, and its
    // half height is 10, which makes 40 units at scale 2. The hand reaches down to 35 units, or
    // pixel 70, and so stays above this line.
    constexpr double kBodyTop = 2 * 40;

    Renderer renderer;
    for (int step = 0; step < 40; ++step) {
        // Four steps make one loop, with 34 used on the way out and on the way back. Neighbouring
        // steps always differ, so each render has something to repaint.
        hand.x = std::array{30, 34, 38, 34}[step % 4];
        // What lies behind changes once, and later the whole scene glows, which the kept looks must show.
        if (step == 6) behind.colors = ColorMatrix::offset(80, 0, 0);
        if (step == 28) scene.glow = Glow{0xFF00FF, 8};
        const std::vector<Rect> changed = renderer.render(stage, view);
        ASSERT_LE(difference(renderer.snapshot(), Image::capture(stage, view.area, view.scale, view.background)), 12)
            << step;
        ASSERT_FALSE(changed.empty()) << step;
        // Before step 20 the looks may still be being gathered, also anew after the change at step
        // 6. From step 28 the glow alters the whole scene. In between, only the hand may be
        // repainted.
        if (step < 20 || step >= 28) continue;
        for (const Rect& box : changed) EXPECT_LT(box.bottom(), kBodyTop) << step;
    }
}

TEST_F(Painting, OpaqueTilesPaintOverTheBackgroundOnlyWhereTogetherTheyCoverIt) {
    const RenderView view{.area = {0, 0, 120, 90}, .scale = 2, .background = 0x203040, .still = true};
    // Two opaque halves of the view, as a floor's tiles lie, moved apart and together again.
    Node& art = stage.add<Node>("", {});
    square(art, {10, 10}, 0xE0C020).setScale(3);
    // An area of 60 by 90 units at scale 2 makes 120 by 180 pixels. The scale of 0.5 below brings
    // it back to 60 by 90 units, half of the view, with one picture pixel to each pixel painted.
    // The background colour fills what the square leaves open, so the tile is opaque throughout.
    const Art half = Image::capture(art, {-20, -20, 60, 90}, 2, 0x40A060).art();
    art.visible = false;
    auto& left = stage.add<Picture>("", {0, 0}, half);
    auto& right = stage.add<Picture>("", {60, 0}, half);
    left.setScale(0.5), right.setScale(0.5);
    Renderer renderer;
    Random random(3);
    for (int round = 0; round < 30; ++round) {
        Picture& moved = random.next() < 0.5 ? left : right;
        // Each coordinate returns to its home about half the time, so the tiles meet without a gap
        // in some rounds and leave the background bare in others. A stale background would show in
        // the comparison after a tile moves away. Rounding keeps the edges on whole pixels.
        moved.x = random.next() < 0.5 ? (&moved == &left ? 0 : 60) : std::round(random.between(-30, 90));
        moved.y = random.next() < 0.5 ? 0 : std::round(random.between(-20, 20));
        renderer.render(stage, view);
        ASSERT_LE(difference(renderer.snapshot(), Image::capture(stage, view.area, view.scale, view.background)), 12)
            << round;
    }
}

TEST_F(Painting, ANodeThatRepeatsItsLooksShowsTheirPicturesWhereverItWalks) {
    const RenderView view{.area = {0, 0, 60, 45}, .scale = 2, .background = 0x203040};
    // A walker of three looks, as a figure's stride is: its arm turns, and a coin sits on it.
    Node& walker = stage.add<Node>("", {});
    walker.repeatsLooks = walker.snapsToPixels = true;
    square(walker, {}, 0xE0C020);
    Shape& arm = square(walker, {8, 4}, 0x2040E0);
    walker.add<Picture>("", {-6, -8}, "ui/coin"_art).setScale(0.5);
    Renderer renderer;
    Random random(11);
    for (int round = 0; round < 60; ++round) {
        // The arm runs through 0, 30 and 60 degrees, so from the fourth round on the looks are
        // ones already seen, at new places.
        arm.rotation = 30.0 * (round % 3);
        // Fractions of a unit, and partly out of view.
        walker.moveTo({random.between(-12, 72), random.between(-12, 57)});
        // A look seen for the second time running turns into its picture.
        renderer.render(stage, view);
        renderer.render(stage, view);
        ASSERT_LE(difference(renderer.snapshot(), Image::capture(stage, view.area, view.scale, view.background)), 12)
            << round;
        // The third render follows the two above without a change, so turning the look into a
        // picture must not count as one.
        ASSERT_THAT(renderer.render(stage, view), testing::IsEmpty()) << round;
    }

    // It stands at the nearest whole pixel, and else it keeps what is less than a pixel of where it stands.
    walker.repeatsLooks = false;
    walker.moveTo({20, 31});
    const Image plain = Image::capture(stage, {0, 0, 100, 100});
    walker.repeatsLooks = true;
    // Rounds to (20, 31), the place of the plain capture, and must match it exactly and not just
    // within the tolerance. With snapping off, the same fractions blur the edges enough to pass
    // 12.
    walker.moveTo({20.3, 30.6});
    EXPECT_EQ(Image::capture(stage, {0, 0, 100, 100}), plain);
    walker.snapsToPixels = false;
    EXPECT_GT(difference(Image::capture(stage, {0, 0, 100, 100}), plain), 12);
}

TEST_F(Painting, PixelsLentForEachFrameShowWhatAWholeRepaintWould) {
    // A window's pixels: painted straight, stretched from fewer, or of a kind the painters do not write.
    const std::vector<std::pair<Quality, QImage::Format>> kinds{{Quality::HIGH, QImage::Format_RGB32},
                                                                {Quality::LOW, QImage::Format_RGB32},
                                                                {Quality::HIGH, QImage::Format_RGB16}};
    for (const auto& [quality, format] : kinds) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(quality) << " " << format);
        const RenderView view{.area = {0, 0, 120, 90}, .scale = 2, .background = 0x203040, .quality = quality};
        Node& scene = stage.add<Node>("", {});
        std::vector<Node*> nodes{&square(scene, {30, 30}, 0xFF0000), &square(scene, {40, 35}, 0x0000FF),
                                 &scene.add<Picture>("", {60, 40}, "ui/coin"_art),
                                 &scene.add<Text>("", {50, 45}, TextStyle{.color = 0xFFFFFF}, "Pomvale")};
        // The view of 120 by 90 units at scale 2, in pixels.
        QImage lent(240, 180, format);
        QImage lentView = over(lent);
        // What the screen shows: only what was opened goes there.
        QImage screen(lent.size(), format);
        Renderer renderer;
        Random random(5);
        for (int round = 0; round < 30; ++round) {
            Node& node = *random.pick(nodes);
            // The cast to void gives both branches of the conditional the same type.
            random.next() < 0.5 ? node.moveTo({random.between(0, 120), random.between(0, 90)})
                                : void(node.rotation = random.between(-30, 30));
            std::vector<QRect> opened;
            // The renderer first names the boxes it is about to change and then paints into the
            // image it is given. If it has nothing to change it does not ask, and opened stays
            // empty.
            renderer.renderInto(stage, view, [&](const std::vector<QRect>& changing) -> QImage& {
                opened = changing;
                return lentView;
            });
            // Copies the opened boxes alone. Whatever the renderer painted outside them, or
            // changed without naming it, is missing from the screen and shows up in the
            // comparison.
            for (const QRect& box : opened) QPainter(&screen).drawImage(box, lent, box);

            QImage whole(lent.size(), format);
            QImage wholeView = over(whole);
            // A new Renderer has no earlier frame to build on, so it paints everything and serves
            // as the measure. It uses the same quality and format, which keeps their own losses
            // out of the difference.
            Renderer().renderInto(stage, view, [&](const auto&) -> QImage& { return wholeView; });
            ASSERT_LE(difference(Image(screen), Image(whole)), 12) << round;
            bool reopened = false;
            // Being asked for the pixels at all is the failure here, so the callback notes the
            // call before it lends them.
            renderer.renderInto(stage, view, [&](const auto&) -> QImage& { return reopened = true, lentView; });
            ASSERT_FALSE(reopened) << "nothing changed";
        }
        std::vector<QRect> opened;
        // After forgetting, the renderer can no longer rely on what the pixels hold, so it must
        // open the full image although the scene is unchanged.
        renderer.forget();
        renderer.renderInto(stage, view,
                            [&](const std::vector<QRect>& changing) -> QImage& { return opened = changing, lentView; });
        EXPECT_THAT(opened, testing::ElementsAre(lent.rect()));
        // The stage is shared by the three kinds, so the next one must start without these nodes.
        scene.remove();
    }
}

TEST_F(Painting, AGroupFadesTintsClipsAndGlowsAsOne) {
    Node& group = stage.add<Node>("", {50, 50});
    square(group, {}, 0xFF0000);
    square(group, {}, 0x0000FF);
    group.alpha = 0.5;
    // Faded one by one, the red square would leave about 64 here: half of 255, halved again by the
    // blue one above. Faded as one, the blue square hides it fully and then goes to half, 128.
    EXPECT_EQ(pixelAt(50, 50).red(), 0) << "the lower square must not shine through";
    EXPECT_NEAR(pixelAt(50, 50).blue(), 128, 2);

    group.alpha = 1;
    group.colors = ColorMatrix::tint(0x00FF00);
    // Keeps the right half, which lies from 50 to 60 on the stage. So 55 is tinted green and 45
    // shows the black background.
    group.clip = Rect{0, -10, 10, 20};
    EXPECT_EQ(pixelAt(55, 50).rgb, 0x00FF00U);
    EXPECT_EQ(pixelAt(45, 50).rgb, 0U);

    group.glow = Glow{.color = 0xFF0000, .blur = 10, .knockout = true};
    // Knockout removes the group itself and leaves only the glow around it. The pixel at 61 lies
    // just past the clipped edge, so the glow follows the clipped shape and is not cut off by the
    // clip.
    EXPECT_EQ(pixelAt(55, 50).rgb, 0U);
    EXPECT_GT(pixelAt(61, 50).red(), 100);
}

TEST_F(Painting, AZoomingPictureSharpensOnceItRests) {
    Node& coin = stage.add<Picture>("", {30, 30}, "ui/coin"_art);
    const RenderView view{.area = {0, 0, 60, 60}};
    Renderer renderer;
    for (const double scale : {1.0, 1.3, 1.7}) {
        coin.setScale(scale);
        renderer.render(stage, view);
    }
    // The last render came with a new scale, so its picture is a quick one that still needs
    // another pass. Rendering once more at the same scale gives the final picture, which must
    // equal a fresh capture exactly.
    EXPECT_TRUE(renderer.provisional());
    renderer.render(stage, view);
    EXPECT_FALSE(renderer.provisional());
    EXPECT_EQ(renderer.snapshot(), Image::capture(stage, view.area, view.scale, view.background));
}

TEST_F(Painting, TheQualitiesDifferAndAbsurdNumbersPaintNothing) {
    // Turned so that the coin's pixels fall between those of the target, where the qualities treat
    // them differently.
    stage.add<Picture>("", {30, 30}, "ui/coin"_art).rotation = 20;
    // Not a number, a huge finite value and negative infinity, each used as position, scale and
    // glow.
    for (const double absurd : {std::nan(""), 1e300, -HUGE_VAL}) {
        stage.add<Picture>("", {absurd, 0}, "ui/coin"_art);
        stage.add<Picture>("", {30, 30}, "ui/coin"_art).setScale(absurd);
        square(stage, {0, absurd}, 0xFFFFFF).glow = Glow{0xFFFFFF, absurd};
    }
    std::vector<Image> pictures;
    for (const Quality quality : {Quality::HIGH, Quality::MEDIUM, Quality::LOW}) {
        Renderer renderer;
        renderer.render(stage, {.area = {0, 0, 60, 60}, .quality = quality});
        // Each snapshot must differ from those before it. An absurd node that covered the view
        // would make them alike.
        EXPECT_THAT(pictures, testing::Not(testing::Contains(renderer.snapshot())));
        pictures.push_back(renderer.snapshot());
    }
}

TEST_F(Painting, CapturesSurviveJpegAndBrokenPicturesAreRefused) {
    // The area is in the square's own units, so the square fills it wherever it stands on the
    // stage. Pixel (10, 10) is its centre, and the lossy format is why red is tested against 240
    // and not 255.
    const std::string jpeg = Image::capture(square(stage, {300, 300}, 0xFF0000), {-10, -10, 20, 20}).jpeg(85);
    EXPECT_GT(Image::decode(jpeg).value().pixel(10, 10).red(), 240);
    EXPECT_FALSE(Image::decode(jpeg.substr(0, 30)));
    EXPECT_FALSE(Image::decode("<svg xmlns='http://www.w3.org/2000/svg'/>"));
    // This one is a whole and valid JPEG, so it is its width of 3000 that gets it refused.
    EXPECT_FALSE(Image::decode(Image::capture(stage, {0, 0, 3000, 2}).jpeg(85)));
}

}  // namespace
}  // namespace pomvale

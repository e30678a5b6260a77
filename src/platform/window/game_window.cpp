/*
 * Shows a stage in a desktop window and feeds it the window's input. A single timer drives
 * everything: tick() advances the stage's scheduler to the clock, paints if something has changed,
 * and sets the timer for the next piece of work, so an idle game does not wake at all. Painting
 * goes straight into the backing store's pixels, and only the changed region is shown. Stage,
 * window and screen pixels are three different units, and stageArea() is the common ground for
 * converting between them.
 */
#include "platform/window/game_window.h"

#include <qevent.h>
#include <QBackingStore>
#include <QClipboard>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include "platform/paint/qt_types.h"
#include "platform/paint/renderer.h"
#include "platform/window/key_map.h"

namespace pomvale {
namespace {

/// A game that has fallen further behind than this skips frames instead of hurrying through them.
constexpr Millis kLongestCatchUp = 200ms;
constexpr int kTitleBarRoom = 40;
constexpr int kIconSide = 128;
constexpr double kWheelNotch = 120;

// Takes the largest of the scales 2, 1.5 and 1 that fits. boundedTo() takes the smaller of each
// side, so the result equals the size only if both sides fit. Scale 1 is used even when it does
// not fit.
QSize openingSize(const QScreen& screen) {
    const QSize room = screen.availableSize() - QSize(0, kTitleBarRoom);
    const QSize stage = toQt(kStageRect).size().toSize();
    for (const double scale : {2.0, 1.5}) {
        if ((stage * scale).boundedTo(room) == stage * scale) return stage * scale;
    }
    return stage;
}

// The art must not be empty, which the constructor of GameWindow checks. The painter has to end
// before the icon takes its copy of the pixmap.
QIcon iconOf(const Art& art) {
    QPixmap pixmap(kIconSide, kIconSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(toQt(Transform::fitting(art.bounds(), {0, 0, kIconSide, kIconSide})));
    art.graphic()->paint(painter);
    painter.end();
    return QIcon(pixmap);
}

Qt::CursorShape shapeOf(Cursor cursor) {
    return cursor == Cursor::Hand    ? Qt::PointingHandCursor
           : cursor == Cursor::Caret ? Qt::IBeamCursor
                                     : Qt::ArrowCursor;
}

}  // namespace

// The native window. It holds a stage only while run() is running; outside that time events go to
// Qt's own handling.
class GameWindow::Surface final : public QWindow {
public:
    explicit Surface(Color surround) : surround_(surround) {
        setMinimumSize(toQt(kStageRect).size().toSize() / 2);
        resize(openingSize(*screen()));
        // The timer fires once per start, and tick() decides each time whether and when it fires
        // again.
        wakeUp_.setSingleShot(true);
        wakeUp_.setTimerType(Qt::PreciseTimer);
        wakeUp_.callOnTimeout([this] { tick(); });
    }

    void run(Stage& stage) {
        stage_ = &stage;
        clock_.start();
        // A timer of 0 fires once control is back in the event loop, so many changes made in one
        // go lead to a single tick.
        stage.scheduler().onActivity([this] { dirty_ = true, wakeUp_.start(0); });
        stage.scheduler().followClock([this] { return Millis(clock_.elapsed()); });
        show();
        QGuiApplication::exec();
        // The callbacks refer to this window and the stage may outlive it, so they are taken back
        // before run() returns.
        wakeUp_.stop();
        stage.scheduler().onActivity({});
        stage.scheduler().followClock({});
        stage_ = nullptr;
    }

private:
    void tick() {
        Scheduler& scheduler = stage_->scheduler();
        const Millis now(clock_.elapsed());
        // With a frame due at 1000 ms, a tick at 1150 still works through the frames missed, while
        // one at 1250 drops them.
        if (now - scheduler.nextFrameTime() > kLongestCatchUp) scheduler.dropFramesBefore(now);
        scheduler.advanceTo(now);
        if (dirty_ || renderer_.provisional()) {
            // Things may have moved beneath a resting pointer. This comes before painting so that
            // a change of hover shows in the same frame.
            stage_->refreshHover();
            if (const auto shape = shapeOf(stage_->pointerCursor()); cursor().shape() != shape) setCursor(shape);
            present(false);
        }

        std::optional<Millis> next = scheduler.nextWork();
        // A provisional picture has to be painted again even if the scheduler has no work. A
        // hidden window cannot paint, so waking for it would go on to no end.
        if (renderer_.provisional() && isExposed())
            next = std::min(next.value_or(Millis::max()), scheduler.nextFrameTime());
        // Reads the clock again because painting has taken time; work that is already overdue
        // starts at once.
        next ? wakeUp_.start(std::max(0ms, *next - Millis(clock_.elapsed()))) : wakeUp_.stop();
    }

    /// Where the stage lies in the window, in the screen's own pixels.
    QRect stageArea() const {
        // A window of 1920 x 1080 pixels gives a unit of 360, so the stage is 1440 x 1080 and
        // begins at x 240. The unit is at least 1, which keeps onStage() from dividing by zero.
        const QSize pixels = size() * devicePixelRatio();
        // Whole multiples of 4 x 3 keep the aspect exact.
        const int unit = std::max(1, std::min(pixels.width() / 4, pixels.height() / 3));
        return {(pixels.width() - 4 * unit) / 2, (pixels.height() - 3 * unit) / 2, 4 * unit, 3 * unit};
    }

    /// Paints what has changed straight into the backing store, and shows it. `everything` when the store no longer
    /// holds the last frame, or the screen what the store holds.
    void present(bool everything) {
        // Cleared even if the window is hidden, since the expose event that follows paints
        // everything.
        dirty_ = false;
        if (!isExposed()) return;
        // A resized store does not keep a usable last frame, so all of it must be painted.
        if (store_.size() != size()) store_.resize(size()), everything = true;
        if (everything) renderer_.forget();
        const QRect area = stageArea();
        const double density = devicePixelRatio();
        // Leads from the stage's pixels to the window's units. The translation applies first: at a
        // density of 2 and an area that begins at 240, x 10 becomes (10 + 240) / 2 = 125.
        const QTransform toWindow = QTransform::fromScale(1 / density, 1 / density).translate(area.x(), area.y());
        QRegion region;
        bool painting = false;
        // The renderer calls back for its target only when it has something to paint, and
        // `painting` records that. The store is thus not opened for a frame without changes.
        renderer_.renderInto(
            *stage_, {.scale = area.width() / kStageWidth, .background = surround_, .quality = stage_->quality},
            [&](const std::vector<QRect>& changing) -> QImage& {
                region = everything ? QRect(QPoint(), size()) : QRect();
                // Rounds outwards, so at a fractional density the pixels at a box's edges are
                // shown too.
                for (const QRect& box : changing) region += toWindow.mapRect(QRectF(box)).toAlignedRect();
                store_.beginPaint(region);
                painting = true;
                // A raster window's backing store paints into an image.
                auto& pixels = dynamic_cast<QImage&>(*store_.paintDevice());
                if (everything) pixels.fill(toQt(surround_));
                // The address of the stage's top left pixel: whole rows down, then whole pixels
                // across.
                uchar* const corner =
                    pixels.bits() + area.y() * pixels.bytesPerLine() + area.x() * (pixels.depth() / 8);
                // The image borrows the store's memory instead of owning it, so it must be made
                // anew whenever the address, size, row length or format differs. constBits() looks
                // at the address without detaching the image.
                if (stagePixels_.constBits() != corner || stagePixels_.size() != area.size() ||
                    stagePixels_.bytesPerLine() != pixels.bytesPerLine() || stagePixels_.format() != pixels.format())
                    stagePixels_ = QImage(corner, area.width(), area.height(), pixels.bytesPerLine(), pixels.format());
                return stagePixels_;
            });
        // beginPaint() has not been called in this case, so there is nothing to end or flush.
        if (!painting) return;
        store_.endPaint();
        store_.flush(region);
    }

    // The way back from the window's units to the stage's. With a density of 1 and the area from
    // 240 to 1680, x 960 is 720 pixels in and so lies at half of kStageWidth. Points beside the
    // stage give values outside its range.
    Point onStage(QPointF inWindow) const {
        const QRect area = stageArea();
        const QPointF point = (inWindow * devicePixelRatio() - area.topLeft()) * kStageWidth / area.width();
        return {point.x(), point.y()};
    }

    bool event(QEvent* event) override {
        if (!stage_) return QWindow::event(event);
        switch (event->type()) {
            case QEvent::Resize:
            // Paints at once so that the window does not show stale content, then wakes the timer,
            // which may have been stopped while the window was hidden.
            case QEvent::Expose: present(true), wakeUp_.start(0); break;
            case QEvent::MouseMove:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease: feedMouse(*static_cast<QMouseEvent*>(event)); break;
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::TouchCancel: feedTouch(*static_cast<QTouchEvent*>(event)); break;
            case QEvent::Wheel:
                // Qt counts up as positive, the stage gets it as negative. The division is in
                // floating point, so a fine touchpad step of 30 arrives as -0.25.
                stage_->feedWheel(-static_cast<QWheelEvent*>(event)->angleDelta().y() / kWheelNotch);
                break;
            case QEvent::Leave: stage_->feedPointerLeft(); break;
            case QEvent::KeyPress:
            case QEvent::KeyRelease: feedKey(*static_cast<QKeyEvent*>(event)); break;
            case QEvent::FocusOut: stage_->feedFocusLost(); break;
            // Accents and other composed characters come from the input method.
            case QEvent::InputMethodQuery:
                static_cast<QInputMethodQueryEvent*>(event)->setValue(Qt::ImEnabled, true);
                break;
            case QEvent::InputMethod:
                // Passes on only what has been committed, not the characters still being composed.
                stage_->feedText(static_cast<QInputMethodEvent*>(event)->commitString().toStdString());
                break;
            default: return QWindow::event(event);
        }
        event->accept();
        return true;
    }

    void feedMouse(const QMouseEvent& event) {
        const Point position = onStage(event.position());
        if (event.button() == Qt::RightButton && event.type() == QEvent::MouseButtonPress) {
            // A move event has no button of its own, even while one is held, so it takes the next
            // branch. Other buttons do no more than move the pointer.
            stage_->feedMenuPress(position);
        } else if (event.button() != Qt::LeftButton) {
            stage_->feedPointerMove(position);
        } else {
            event.type() == QEvent::MouseButtonPress ? stage_->feedPress(position) : stage_->feedRelease(position);
        }
    }

    void feedTouch(const QTouchEvent& event) {
        // A cancelled touch is released where the pointer last was, so that no press is left
        // hanging.
        if (event.type() == QEvent::TouchCancel) return stage_->feedRelease(stage_->pointerPosition(), true);
        for (const QEventPoint& point : event.points()) {
            const Point position = onStage(point.position());
            if (point.state() == QEventPoint::Pressed) stage_->feedPress(position, true);
            if (point.state() == QEventPoint::Updated) stage_->feedPointerMove(position);
            if (point.state() == QEventPoint::Released) stage_->feedRelease(position, true);
        }
    }

    void feedKey(const QKeyEvent& event) {
        const KeyEvent key = toKeyEvent(event);
        if (event.type() == QEvent::KeyRelease) {
            // A held key can produce releases between its repeats, and these must not look as if
            // the key had been let go.
            if (!key.repeat) stage_->feedKeyUp(key);
            return;
        }
        // Escape that leaves full screen does not reach the stage, so it does not also act in the
        // game.
        if (key.key == Key::Escape && windowState() == Qt::WindowFullScreen) return showNormal();
        // Read before the key is fed: if the key moves the focus to a text field, its own
        // character must not be typed there.
        const bool typing = stage_->focus() != nullptr;
        stage_->feedKeyDown(key);
        if (typing && !key.control) stage_->feedText(event.text().toStdString());
    }

    Color surround_;
    Stage* stage_ = nullptr;
    Renderer renderer_;
    QBackingStore store_{this};
    /// The stage's part of the backing store's pixels, kept while they stay where they are.
    QImage stagePixels_;
    QElapsedTimer clock_;
    QTimer wakeUp_;
    bool dirty_ = true;
};

GameWindow::GameWindow(const std::string& title, const Art& icon, Color surround)
    : surface_(std::make_unique<Surface>(surround)) {
    surface_->setTitle(QString::fromStdString(title));
    if (icon) surface_->setIcon(iconOf(icon));
}

// Defaulted here, where Surface is complete, because the unique_ptr needs the whole type to delete
// it.
GameWindow::~GameWindow() = default;

void GameWindow::run(Stage& stage) {
    surface_->run(stage);
}

std::string GameWindow::clipboardText() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void GameWindow::copyToClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void GameWindow::toggleFullscreen() {
    surface_->windowState() == Qt::WindowFullScreen ? surface_->showNormal() : surface_->showFullScreen();
}

void GameWindow::quit() {
    // Only asks the event loop to end. Control returns to the caller first, and run() then
    // detaches the stage.
    QGuiApplication::exit();
}

void GameWindow::launchBrowser(const std::string& address) {
    // An address that Qt cannot parse is ignored without a message.
    if (const QUrl url(QString::fromStdString(address)); url.isValid()) QDesktopServices::openUrl(url);
}

}  // namespace pomvale

#pragma once

#include <map>

#include "platform/display/node.h"

namespace pomvale {

/// A node with a timeline: frames numbered from 1, some with a label or a script. It starts stopped on frame 1; while
/// playing it moves on once a frame and wraps round. Going to a frame is synchronous, and going to the frame that
/// already shows does not run its script again.
class Clip : public Node {
public:
    Clip(Place place, int frameCount) : Node(std::move(place)), frameCount_(frameCount) {}

    int currentFrame() const override { return frame_; }
    int frameCount() const { return frameCount_; }
    bool playing() const { return playhead_.active(); }

    void play();
    void stop() { playhead_.cancel(); }
    /// A number beyond the timeline selects the nearest frame.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    /// An unknown label selects frame 1.
    void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }
    void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }

    void setLabel(int frame, std::string label) { labels_[std::move(label)] = frame; }
    bool hasLabel(std::string_view label) const { return labels_.contains(label); }
    /// Runs `script` whenever the clip enters that frame.
    void atFrame(int frame, Action script) { scripts_[frame] = std::move(script); }

protected:
    /// Arranges the children for a frame just entered, before its script runs.
    virtual void showFrame(int) {}

private:
    int frameOf(std::string_view label) const;
    void enter(int frame);

    int frameCount_;
    int frame_ = 1;
    Timer playhead_;
    std::map<std::string, int, std::less<>> labels_;
    std::map<int, Action> scripts_;
};

/// A clip whose frames are pictures.
class Flipbook : public Clip {
public:
    Flipbook(Place place, std::vector<Art> pages)
        : Clip(std::move(place), static_cast<int>(pages.size())), pages_(std::move(pages)) {}

    void paint(Canvas& canvas) const override { canvas.draw(pages_.at(currentFrame() - 1)); }

private:
    std::vector<Art> pages_;
};

}  // namespace pomvale

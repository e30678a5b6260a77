#pragma once

#include <filesystem>

#include "platform/display/stage.h"
#include "rules/random.h"

namespace pomvale::gallery {

/// Saves the part `area` of a node as a PNG, or throws.
void savePicture(const Node& node, Rect area, Color background, const std::filesystem::path& file);

/// A contact sheet: a titled grid of labelled cells, on a stage of its own.
class Sheet {
public:
    Sheet(const std::string& title, Size cell, int columns);

    /// The next cell, with 0,0 in the middle of the room above its label.
    Node& cell(const std::string& label);
    void endRow();
    void save(const std::filesystem::path& file) const;

    /// Always the same, so that two runs write the same files.
    Random random{1};

private:
    Scheduler scheduler_{Millis{0}};
    RecordingDesktop desktop_;
    Stage stage_{scheduler_, desktop_};
    Size cell_;
    int columns_;
    int count_ = 0;
};

// Each writes its sheets into the folder.
void drawItems(const std::filesystem::path& folder);
void drawWornItems(const std::filesystem::path& folder);
void drawPoses(const std::filesystem::path& folder);
void drawWidgets(const std::filesystem::path& folder);
void drawMarket(const std::filesystem::path& folder);
void drawMarketMaps(const std::filesystem::path& folder);
void drawPet(const std::filesystem::path& folder);

}  // namespace pomvale::gallery

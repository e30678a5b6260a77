/*
 * Shows one level's figures and acts on what its preview reports. init() fills the page and starts
 * the preview's loading; a failure closes the page with a message, a start passes on the level
 * with its text and then closes it.
 */
#include "levels/browser/level_info.h"

#include "shell/game_root.h"

namespace pomvale::levels {

// The figure hangs on the panel, not the card, so its place is worked out from the card's. Columns
// -2 to 2 put the cards at x -227 to 227.
levelinfo_1336::Tally::Tally(Node& panel, std::string name, int column, Art icon, std::string caption)
    : card(panel.at("", 113.5 * column, -60), {106, 46}, theme::kCard, theme::kSmallRadius),
      picture(card.at("", -32, 0), std::move(icon), {28, 28}),
      label(card.at("", -12, -11), theme::kCaption.left(), std::move(caption)),
      txt(panel.at(std::move(name), card.position() + Point{-12, 7}), theme::kHeading.left(), "", {.width = 60}) {}

levelinfo_1336::levelinfo_1336(Place place, shell::GameRoot& root)
    : Window(std::move(place), {.size = {584, 390}, .color = theme::kAction, .closeName = "close_btn"}), root_(root) {
    visible = false;
    // Invitations are sent by a hosting page, and the app has none.
    invite_btn.setEnabled(false);
    close.onClick([this] { closeLevelInfo(); });
    replay_disp.failed.connect(*this, [this](const std::string& message) {
        closeLevelInfo();
        root_.alert(message);
    });
    replay_disp.started.connect(*this, [this](const sim::LevelText& text) {
        started.emit(levelinf, text);
        closeLevelInfo();
    });
}

void levelinfo_1336::init(const PublishedLevel& level) {
    levelinf = level;
    visible = true;
    name_txt.setText(level.name);
    desc_txt.setText(level.desc);
    likes_.txt.setNumber(level.likes);
    dislikes_.txt.setNumber(level.dislikes);
    wins_.txt.setNumber(level.wins);
    fails_.txt.setNumber(level.fails);
    rate_.txt.setText(level.winRate());
    invite_btn.visible = level.creator == root_.account.fbuid;
    // Comes last: for a guest the preview fails within this call and hides the page, which showing
    // it afterwards would undo.
    replay_disp.init(level);
}

void levelinfo_1336::closeLevelInfo() {
    replay_disp.unloadAll();
    visible = false;
}

}  // namespace pomvale::levels

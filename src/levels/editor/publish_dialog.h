/*
 * Declares the dialog that turns a tested draft into a published level. open shows it, the publish
 * button starts publishLevel, and published_rec handles the answer of the service; setBusy locks
 * the form in between.
 */
#pragma once

#include "protocol/web/levels.h"
#include "ui/input.h"
#include "ui/window.h"

namespace pomvale::shell {
class GameRoot;
}

namespace pomvale::levels {

class Draft;

/// Asks for a name and a description, and sends the level with its winning run to the web service.
class publishdisp_968 : public ui::Window {
public:
    publishdisp_968(Place place, shell::GameRoot& root, const Draft& draft);

    void open();

    // Emitted once the service has accepted the level and the form has been cleared.
    Signal<> published;

private:
    void publishLevel();
    void published_rec(const std::string& answer);
    void setBusy(bool busy);

    shell::GameRoot& root_;
    // Read at the moment of publishing, not when the dialog opens; the draft must outlive the
    // dialog.
    const Draft& draft_;

    Text nameLabel_{at("", -140, -60), theme::kSmall.left(), "Name"};
    ui::Input name_txt{at("name_txt", 0, -37),
                       {.size = {284, 28}, .hint = "What is your level called?"},
                       {.maxCharacters = protocol::levels::kLongestName}};
    Text descLabel_{at("", -140, -9), theme::kSmall.left(), "Description"};
    ui::Input desc_txt{at("desc_txt", 0, 32),
                       {.size = {284, 64}, .hint = "A hint for those who dare (optional)"},
                       {.maxCharacters = protocol::levels::kLongestDescription, .wrap = true}};
    ui::Button publish_btn{at("publish_btn", 0, 92), "Publish", {.size = {140, 34}, .icon = "levels/publish"_art}};
    ui::Spinner loadgr{at("loadgr", 0, 92)};
};

}  // namespace pomvale::levels

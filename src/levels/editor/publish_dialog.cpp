/*
 * Checks, sends and concludes the publishing of a level. publishLevel refuses a name or a winning
 * log that is too short, then locks the form and posts the draft. The answer goes to
 * published_rec, which unlocks the form and either closes the dialog and emits published, or shows
 * the answer as a message. A failed request unlocks the form too, with the texts kept for another
 * try.
 */
#include "levels/editor/publish_dialog.h"

#include "levels/editor/draft.h"
#include "protocol/utf8.h"
#include "rules/strings.h"
#include "shell/game_root.h"

namespace pomvale::levels {

using namespace protocol::levels;

publishdisp_968::publishdisp_968(Place place, shell::GameRoot& root, const Draft& draft)
    : Window(std::move(place), {.title = "Publish Your Level", .size = {320, 240}, .closeName = "close_btn"}),
      root_(root),
      draft_(draft) {
    visible = false;
    setBusy(false);
    close.onClick([this] { visible = false; });
    publish_btn.onClick([this] { publishLevel(); });
}

void publishdisp_968::open() {
    visible = true;
    name_txt.focus();
}

void publishdisp_968::publishLevel() {
    // Code points are counted instead of bytes, so an é that takes two bytes in UTF-8 counts once.
    if (protocol::utf8::codePoints(name_txt.text()) < kShortestName) return root_.alert(kNameTooShort);
    if (draft_.valid_replay.size() < kShortestReplay) return root_.alert(kNoReplay);
    setBusy(true);
    const FormField token{protocol::web::kAccessTokenKey, root_.access_token};
    root_.client.web.post(
        *this, withQuery(kPublishPath, {token}),
        {token,
         {kLevelDataKey, draft_.text()},
         {kReplayDataKey, draft_.valid_replay},
         {kLevelNameKey, name_txt.text()},
         {kDescriptionKey, desc_txt.text()}},
        [this](const std::string& answer) { published_rec(answer); },
        [this](const net::Error&) {
            root_.alert("Could not publish to levelbrowser\nPlease retry");
            setBusy(false);
        });
}

void publishdisp_968::published_rec(const std::string& answer) {
    setBusy(false);
    if (answer != "ok") return root_.alert(answer);
    visible = false;
    root_.alert("Your level is available in the levelbrowser now!");
    name_txt.setText("");
    desc_txt.setText("");
    published.emit();
}

// The button and the spinner share one place, so they take turns. Closing is blocked as well until
// the answer or an error comes.
void publishdisp_968::setBusy(bool busy) {
    loadgr.visible = busy;
    publish_btn.visible = name_txt.editable = desc_txt.editable = close.pointerEnabled = !busy;
}

}  // namespace pomvale::levels

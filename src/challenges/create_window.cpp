/*
 * Leads the player through the pages of a challenge, from what to beat to the sending. `showPage`
 * sets what each page shows, and the handlers move on only once their page has what it needs.
 * Typing a name starts a delayed search, with one request in flight at a time; its answer fills
 * the user card and lets the player go on. After sending, the window waits on its last page until
 * `Challenges` closes it.
 */
#include "challenges/create_window.h"

#include <fmt/core.h>

#include "challenges/challenges.h"
#include "platform/display/canvas.h"
#include "protocol/web/challenges.h"
#include "rules/numbers.h"
#include "rules/strings.h"
#include "shell/game_root.h"

namespace pomvale::challenges {
namespace {

using namespace protocol::challenges;

constexpr Millis kSearchDelay = 600ms;
constexpr Size kCardSize{300, 84};
// These values are also what `currentFrame` reports, so they start at 1 and must keep their
// numbers.
enum Page { kKindPage = 1, kUserPage = 2, kStakePage = 3, kSentPage = 4 };

}  // namespace

UserCard::UserCard(Place place, Http& http) : Node(std::move(place)), http_(http) {
    visible = false;
}

// Only this state makes the card itself visible; `nobody` and `found` change what is on it and
// count on a search having shown it.
void UserCard::searching() {
    frame_ = 1;
    visible = loader.visible = true;
    pic_disp.visible = name_txt.visible = status_txt.visible = false;
}

void UserCard::nobody() {
    frame_ = 2;
    loader.visible = pic_disp.visible = name_txt.visible = false;
    status_txt.visible = true;
    status_txt.moveTo({0, 0});
    status_txt.setStyle(theme::kBody.colored(theme::kMuted));
    status_txt.setText("Nobody plays under that name.");
}

void UserCard::found(const std::string& name, bool known, const std::string& picture) {
    frame_ = known ? 3 : 4;
    loader.visible = false;
    pic_disp.visible = name_txt.visible = status_txt.visible = true;
    // `nobody` centres the same text and restyles it, so place and style are set anew for each
    // result.
    status_txt.moveTo({name_txt.x, kStatusY});
    status_txt.setStyle(theme::kSmall.left().colored(known ? theme::kGood : theme::kMuted));
    name_txt.setText(name);
    status_txt.setText(known ? "Found! Ready to be challenged." : "Found.");
    pic_disp.load(picture);
}

void UserCard::paint(Canvas& canvas) const {
    using namespace theme;
    const Paint paint = frame_ == 3 ? kGoodCard : kCard;
    canvas.draw(Drawing().roundRect(Rect::centred(kCardSize), kRadius, paint));
}

create_challenge_window::create_challenge_window(Place place, shell::GameRoot& root, Challenges& challenges, int score,
                                                 int boxjumps)
    : Window(std::move(place), {.title = "Challenge a player", .size = {380, 300}, .closeName = "close_btn"}),
      root_(root),
      http_(root.client.http),
      challenges_(challenges),
      score_(score),
      boxjumps_(boxjumps) {
    score_btn.value.setNumber(score_);
    boxjumps_btn.value.setNumber(boxjumps_);
    score_btn.onClick([this] { chooseType(ChallengeType::Score); });
    boxjumps_btn.onClick([this] { chooseType(ChallengeType::BoxJumps); });
    q_txt.onChange([this] { q_change(); });
    q_txt.onEnter([this] { qChanged(); });
    ok_btn.onClick([this] { ok_click(); });
    coins_txt.onEnter([this] { ok_click(); });
    notif_cb.ticked = true;
    showPage(kKindPage);
}

// Sets the parts of all pages from the number alone, so it does not matter which page was shown
// before. On the user page the card and the button start hidden, and the search brings them out.
void create_challenge_window::showPage(int page) {
    page_ = page;
    prompt_txt.setText(page == kKindPage    ? "What shall they beat?"
                       : page == kUserPage  ? "Whom do you challenge?"
                       : page == kStakePage ? "How many coins are at stake?"
                                            : "");
    prompt_txt.y = page == kKindPage ? body().y + 22 : body().y + 18;
    prompt_txt.visible = page != kSentPage;
    score_btn.visible = boxjumps_btn.visible = page == kKindPage;
    q_txt.visible = page == kUserPage;
    ch_user.visible = false;
    ok_btn.visible = page == kStakePage;
    ok_btn.setLabel(page == kStakePage ? "Send" : "OK");
    coins_txt.visible = mycoins_txt.visible = notif_cb.visible = page == kStakePage;
    sending.visible = sending_txt.visible = page == kSentPage;
    if (page == kUserPage) q_txt.focus();
    if (page == kStakePage) {
        mycoins_txt.setText(fmt::format("You have {} coins", root_.wallet.coins()));
        coins_txt.focus();
    }
}

void create_challenge_window::chooseType(ChallengeType type) {
    ctype = type;
    showPage(kUserPage);
}

// Each change starts the wait over, so a search begins only after 600 ms without typing.
void create_challenge_window::q_change() {
    qct.cancel();
    qct = after(kSearchDelay, [this] { qChanged(); });
}

// Enter comes here directly, so a timer still waiting is cancelled or it would ask a second time.
// While a search is in flight nothing starts; `search_rec` catches up with the text afterwards.
void create_challenge_window::qChanged() {
    qct.cancel();
    if (q_txt.text().empty()) return hideUser();
    if (cSearch.empty()) searchFor(q_txt.text());
}

void create_challenge_window::hideUser() {
    cSelUid.clear();
    ch_user.visible = false;
    ok_btn.visible = false;
}

void create_challenge_window::searchFor(const std::string& text) {
    // Whoever was found before is not the one asked for now.
    cSelUid.clear();
    ok_btn.visible = false;
    // Marks a search as in flight. The answer or an error must clear it, or `qChanged` would never
    // start another.
    cSearch = text;
    ch_user.searching();
    searchL.restart();
    root_.client.web.get(
        searchL, kSearchPath,
        {{kQueryKey, text}, {protocol::web::kAccessTokenKey, root_.page.find("accessToken").value_or("null")}},
        [this](const std::string& answer) { search_rec(answer); }, [this](const net::Error&) { cSearch.clear(); });
}

void create_challenge_window::search_rec(const std::string& answer) {
    cSearch.clear();
    const std::vector<std::string> fields = split(answer, std::string_view(&kFieldSeparator, 1));
    const std::string status = fields.size() > 1 ? fields[1] : "";
    if (status == kNoAuth) {
        root_.alert("Your session is too old. Please reload Pomvale!");
        // The window removes itself here, so the handler has to end with it.
        return remove();
    }
    if (status == kNone) {
        ch_user.nobody();
    } else if (status == kFound && fields.size() >= 5) {
        // Kept for the later pages: `ok_click` goes on only with an id, and `send` passes it to
        // the service. The check for five fields covers the indexes read here.
        cSelUid = fields[2];
        ch_user.found(fields[3], fields[4] == kFoundFlag, shell::picByUid(root_, cSelUid));
        ok_btn.visible = true;
    } else {
        return root_.alert("Search Error #1");
    }
    // The last text typed is always searched for once.
    if (q_txt.text().empty()) return hideUser();
    // The first field is the query that was answered. If "an" was sent and the text has become
    // "anna" since, the answer for "an" leads straight to a search for "anna". The service has to
    // echo the query unchanged, or each answer would start another search.
    if (fields[0] != q_txt.text()) searchFor(q_txt.text());
}

// Serves both the button and Enter in the coins field, so the page decides what it means. Without
// a chosen player it does nothing on the user page.
void create_challenge_window::ok_click() {
    if (page_ == kUserPage && !cSelUid.empty()) return showPage(kStakePage);
    if (page_ == kStakePage) send();
}

void create_challenge_window::send() {
    // An empty field reads as 0 and is turned down by the lower limit. The messages spell out the
    // limits, so they have to change together with the constants.
    const int stake = toInt(parseLeadingInteger(coins_txt.text()).value_or(0));
    if (stake < kLowestStake) return root_.alert("You need to bet 5 or more coins!");
    if (stake > kHighestStake) return root_.alert("You can't bet more than 500 coins!");
    const ChallengeType type = ctype.value_or(ChallengeType::Score);
    challenges_.sendChallenge(cSelUid, stake, type == ChallengeType::Score ? score_ : boxjumps_, notif_cb.ticked, type);
    showPage(kSentPage);
}

}  // namespace pomvale::challenges

/*
 * Builds one picture, widgets.png, with samples of the interface's widgets. The buttons are put
 * into their states by sending them the gestures a pointer would cause, while other widgets get
 * their state by setting a field or calling a method after they are added. Twelve cells in four
 * columns make three full rows: button states first, then lists, chat and window, then the inputs,
 * meters, selector and portrait.
 */
#include "figure/category_selector.h"
#include "figure/item_picture.h"
#include "figure/portrait.h"
#include "gallery/sheet.h"
#include "ui/input.h"
#include "ui/scroll_view.h"
#include "ui/window.h"

namespace pomvale::gallery {
namespace {

/// A row of buttons of three colours and a round one, in each of the four states.
void addButtons(Sheet& sheet) {
    // Pressed goes through Over first, as a real pointer would. Dimmed has no gestures, since it
    // comes from disabling the button further down.
    const std::pair<const char*, std::vector<Gesture>> states[] = {
        {"rest", {}}, {"hover", {Gesture::Over}}, {"pressed", {Gesture::Over, Gesture::Press}}, {"dimmed", {}}};
    for (const auto& [state, gestures] : states) {
        Node& cell = sheet.cell(state);
        // The cell makes the buttons and hands back references; the array only borrows their
        // addresses, so that one loop can drive all the button types.
        const std::array<ui::Pressable*, 5> buttons{
            &cell.add<ui::Button>("action", {-36, -38}, "Play"),
            &cell.add<ui::Button>("second", {-36, 0}, "Friends", ui::ButtonLook{.color = theme::kSecond}),
            &cell.add<ui::Button>("paper", {-36, 38}, "Back", ui::ButtonLook{.color = theme::kPaper}),
            &cell.add<ui::IconButton>("icon", {56, -28}, "ui/coin"_art, "Coins"),
            &cell.add<ui::CloseButton>("close", {56, 36})};
        for (ui::Pressable* button : buttons) {
            for (Gesture gesture : gestures) button->handle(gesture);
            // The state is a plain character pointer, and the string_view makes this compare the
            // text rather than the addresses.
            if (state == std::string_view("dimmed")) button->setEnabled(false);
        }
    }
}

void addLists(Sheet& sheet) {
    constexpr Size kSize{176, 110};
    // Half the size to the left and up, here -88, -55, centres a list in its cell when it is
    // placed by its top left corner.
    constexpr Point kCorner{-kSize.width / 2, -kSize.height / 2};
    auto& grid = sheet.cell("grid").add<ui::List>("grid", kCorner, ui::ListLook{kSize, {40, 40}, ""});
    // The append is evaluated before the argument of setAmount, so the count already takes in the
    // new item and the amounts differ from one item to the next.
    for (std::string_view id : catalog::itemsOfKind(catalog::ItemKind::Glasses))
        grid.append<figure::outfit_disp>("item", 32, std::string(id)).setAmount(static_cast<int>(grid.count()));
    sheet.cell("empty list").add<ui::List>("list", kCorner, ui::ListLook{kSize, {0, 24}, "Nothing here yet."});

    auto& night = sheet.cell("chat").add<ui::Panel>("panel", {}, Size{190, 120}, theme::kNightPanel);
    // The log starts at -55 and is 76 high, so it ends at 21 and leaves the space below for the
    // input.
    auto& chat = night.add<ui::ChatLog>("log", kCorner, Size{kSize.width, 76});
    chat.addLine(coloredMarkup("bob: ", theme::kCoin) + "one more round?");
    chat.addLine(coloredMarkup("ann: ", theme::kGrass) + "ready");
    night.add<ui::Input>("input", {0, 40}, ui::InputLook{{kSize.width, 24}, "Say something", true});
}

}  // namespace

void drawWidgets(const std::filesystem::path& folder) {
    Sheet sheet("Widgets", {210, 150}, 4);
    addButtons(sheet);
    addLists(sheet);
    sheet.cell("window").add<ui::Window>("window", {}, ui::WindowLook{.title = "Title", .size = {186, 112}});

    Node& inputs = sheet.cell("input and check box");
    inputs.add<ui::Input>("input", {0, -34}, ui::InputLook{.hint = "User name"});
    inputs.add<ui::CheckBox>("ticked", {-76, 6}, "Ticked").ticked = true;
    inputs.add<ui::CheckBox>("clear", {-76, 36}, "Clear");

    Node& meters = sheet.cell("pill, progress bar and spinner");
    meters.add<ui::Pill>("pill", {0, -38}, 100).txt.setNumber(1240);
    meters.add<ui::ProgressBar>("bar", {0, 0}, Size{160, 12}).fraction = 0.6;
    meters.add<ui::Spinner>("spinner", {0, 36});

    sheet.cell("category selector")
        .add<figure::catselector_1074>("cats", {}, nullptr)
        .setEnabledCats({{"rares", true}});

    Node& card = sheet.cell("skin and portrait");
    // The background is added before the portrait so that the portrait lies on top of it.
    card.add<figure::SkinBackground>("skin", {}, Rect::centred({180, 100})).setSkin("rainbow");
    card.add<figure::Portrait>("portrait", {}, 80).stick.setOutfit({"fez", "cool", "mustache"}, sheet.random);
    sheet.save(folder / "widgets.png");
}

}  // namespace pomvale::gallery

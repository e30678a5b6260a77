/*
 * Draws the catalogue's items as contact sheets: by kind, as badges and perks, and worn by figures
 * slot by slot. Each sheet is filled cell by cell and saved once complete, while an item's own
 * picture is saved as soon as it is made.
 */
#include <fmt/core.h>

#include <map>

#include "figure/figure.h"
#include "figure/item_picture.h"
#include "gallery/sheet.h"

namespace pomvale::gallery {

void drawItems(const std::filesystem::path& folder) {
    constexpr double kIconSize = 48;
    // Makes `folder` itself as well if it is absent, and accepts folders that already exist.
    std::filesystem::create_directories(folder / "items");
    std::map<std::string_view, Sheet> sheets;
    for (const auto& [id, kind] : catalog::allItems()) {
        const std::string_view name = catalog::kindName(kind);
        // The first item of a kind creates its sheet; later ones get the existing sheet back, so
        // items of a kind need not be adjacent in the catalogue.
        Sheet& sheet = sheets.try_emplace(name, fmt::format("Items: {}", name), Size{88, 76}, 10).first->second;
        auto& picture = sheet.cell(std::string(id)).add<figure::outfit_disp>("item", {}, kIconSize, std::string(id));
        savePicture(picture, Rect::centred({64, 64}), {}, folder / "items" / fmt::format("{}.png", id));
    }
    for (const auto& [name, sheet] : sheets) sheet.save(folder / fmt::format("items_{}.png", name));

    Sheet badges("Level badges and perks", {56, 66}, 15);
    // Levels 2, 4 and so on to 30 give 15 badges for each prestige, so 90 come before the perks.
    for (int prestige = 0; prestige <= 5; ++prestige)
        for (int level = 2; level <= 30; level += 2)
            badges.cell(fmt::format("{} ({})", level, prestige))
                .add<figure::LevelBadge>("badge", {}, 44)
                .setLevel(level, prestige);
    for (const catalog::Perk& perk : catalog::perks())
        badges.cell(std::string(perk.item)).add<figure::PerkIcon>("perk", {}, 44, perk);
    badges.save(folder / "badges.png");
}

void drawWornItems(const std::filesystem::path& folder) {
    for (catalog::Slot slot : catalog::kSlots) {
        Sheet sheet(fmt::format("Worn: {}", catalog::slotName(slot)), {124, 106}, 8);
        for (std::string_view id : catalog::itemsOfKind(catalog::kindOf(slot))) {
            catalog::Outfit outfit;
            // Just this slot is filled, so nothing else worn hides or confuses the item.
            outfit[slot] = id;
            Node& cell = sheet.cell(std::string(id));
            for (auto [pose, left] : {std::pair{figure::Pose::Stand, -32.0}, {figure::Pose::Run, 24.0}}) {
                auto& model = cell.add<figure::Figure>("figure", {left, 10});
                model.setScale(figure::kRunnerScale);
                model.setOutfit(outfit, sheet.random);
                model.show(pose, 1);
            }
        }
        sheet.save(folder / fmt::format("worn_{}.png", catalog::slotName(slot)));
    }
}

}  // namespace pomvale::gallery

/*
 * Checks the single folder argument, then runs the drawing functions in turn without a display.
 * The first exception ends the run, leaving the sheets already written in place.
 */
#include <fmt/core.h>

#include "gallery/sheet.h"
#include "platform/window/application.h"

namespace {

constexpr const char* kUsage = "Usage: pomvale-gallery DIR";

}  // namespace

int main(int argc, char** argv) {
    using namespace pomvale;
    // A wrong number of arguments becomes an empty one, which ends in the usage text and exit code
    // 2; a failure while drawing gives 1.
    const std::string_view argument = argc == 2 ? argv[1] : "";
    if (argument == "--help" || argument == "-h") {
        fmt::print(
            "{}\nWrites items/ID.png for every item, and contact sheets of items, worn items, poses, widgets and the "
            "pet.\n",
            kUsage);
        return 0;
    }
    if (argument.empty() || argument.starts_with('-')) {
        fmt::print(stderr, "{}\n", kUsage);
        return 2;
    }
    try {
        const Application application(Application::Display::None);
        for (auto draw : {gallery::drawItems, gallery::drawWornItems, gallery::drawPoses, gallery::drawWidgets,
                          gallery::drawMarket, gallery::drawMarketMaps, gallery::drawPet})
            draw(argument);
    } catch (const std::exception& error) {
        fmt::print(stderr, "pomvale-gallery: {}\n", error.what());
        return 1;
    }
}

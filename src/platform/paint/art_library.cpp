/*
 * Finds built-in pictures among the assets and turns them into graphics that can be painted. A
 * name leads either to an SVG file or to a palette, which recolours the text of another SVG.
 * `Art::find` keeps a graphic for each name it could resolve. That graphic holds only its name and
 * bounds, and fetches its source again through `artSource` whenever it is painted.
 */
#include "platform/paint/art_library.h"

#include <fmt/core.h>

#include <QPainter>
#include <QSvgRenderer>
#include <atomic>
#include <map>

#include "platform/core/assets.h"
#include "platform/core/faults.h"
#include "platform/display/art.h"
#include "platform/paint/qt_types.h"
#include "rules/numbers.h"
#include "rules/strings.h"

namespace pomvale {
namespace {

constexpr std::string_view kFolder = "art/";
constexpr std::string_view kShapeLine = "shape ";
constexpr std::size_t kColorLength = 7;

std::optional<std::string_view> artFile(std::string_view name, std::string_view ending) {
    return findAsset(fmt::format("{}{}{}", kFolder, name, ending));
}

// The palette's first line names the shape, which is looked up in the variant's own folder. For
// "fruit/red" and "shape apple" the source is "art/fruit/apple.svg". A name without a slash gives
// an empty folder, as `npos` plus one is 0.
std::optional<std::string> variantSource(std::string_view name, std::string_view palette) {
    const std::vector<std::string> lines = split(palette, "\n");
    if (!lines[0].starts_with(kShapeLine)) return std::nullopt;
    const std::string_view folder = name.substr(0, name.rfind('/') + 1);
    const auto shape = artFile(std::string(folder) + lines[0].substr(kShapeLine.size()), ".svg");
    if (!shape) return std::nullopt;

    std::string source(*shape);
    for (const std::string& line : lines) {
        const std::vector<std::string> swap = split(line, " ");
        // Old and new colour have the same length, so a replacement moves nothing and positions
        // found in the shape stay valid in the result. The "shape" line is skipped here too, as
        // its first word has only five letters.
        if (swap.size() != 2 || swap[0].size() != kColorLength || swap[1].size() != kColorLength) continue;
        // Searching the shape, not the result, keeps one swap from undoing another.
        for (auto at = shape->find(swap[0]); at != shape->npos; at = shape->find(swap[0], at + 1)) {
            source.replace(at, kColorLength, swap[1]);
        }
    }
    return source;
}

std::optional<Rect> viewBoxOf(std::string_view source) {
    constexpr std::string_view kAttribute = "viewBox=\"";
    const std::size_t start = source.find(kAttribute);
    if (start == source.npos) return std::nullopt;
    source.remove_prefix(start + kAttribute.size());
    // Expects four fields with single spaces between them: "0 0 32 24" gives Rect{0, 0, 32, 24}. A
    // field that is not a number reads as 0.
    const std::vector<std::string> fields = split(source.substr(0, source.find('"')), " ");
    if (fields.size() != 4) return std::nullopt;
    const auto number = [&](int index) { return parseNumber(fields[index]).value_or(0); };
    return Rect{number(0), number(1), number(2), number(3)};
}

/// A built-in picture. Its file is parsed anew for each bitmap made of it, which is rare and keeps memory low.
class SvgGraphic final : public Graphic {
public:
    SvgGraphic(std::string name, Rect viewBox) : Graphic(viewBox, true), name_(std::move(name)) {}

    void paint(QPainter& painter) const override {
        // `value` throws when there is no source. `Art::find` makes a graphic only after the same
        // lookup has succeeded.
        QSvgRenderer(QByteArray::fromStdString(artSource(name_).value())).render(&painter, toQt(bounds()));
    }

private:
    std::string name_;
};

}  // namespace

Graphic::Graphic(Rect bounds, bool tiles) : bounds_(bounds), tiles_(tiles) {
    // Numbers start at 1 and are unique across threads. BitmapCache builds its keys from them, so
    // no two graphics may share one.
    static std::atomic<std::uint64_t> lastId = 0;
    id_ = ++lastId;
}

Art Art::find(std::string_view name) {
    static std::map<std::string, Art, std::less<>> known;
    if (const auto found = known.find(name); found != known.end()) return found->second;
    const auto source = artSource(name);
    const auto viewBox = source ? viewBoxOf(*source) : std::nullopt;
    // Failures are not remembered, so an unknown name is looked up anew each time.
    if (!viewBox || viewBox->empty()) return {};
    return known[std::string(name)] = Art(std::make_shared<SvgGraphic>(std::string(name), *viewBox));
}

Art Art::named(std::string_view name) {
    Art art = find(name);
    // The fault is only reported, and the caller still gets the empty Art.
    if (!art) reportFault(fmt::format("there is no picture \"{}\"", name));
    return art;
}

std::vector<std::string> artNames() {
    std::vector<std::string> names;
    for (const Asset& asset : allAssets()) {
        if (!asset.name.starts_with(kFolder)) continue;
        // Cuts off the folder and the ending, so "art/fruit/apple.svg" becomes "fruit/apple", the
        // form `artSource` takes.
        names.emplace_back(asset.name.substr(kFolder.size(), asset.name.rfind('.') - kFolder.size()));
    }
    return names;
}

std::optional<std::string> artSource(std::string_view name) {
    // An SVG file wins over a palette of the same name.
    if (const auto file = artFile(name, ".svg")) return std::string(*file);
    if (const auto palette = artFile(name, ".palette")) return variantSource(name, *palette);
    return std::nullopt;
}

}  // namespace pomvale

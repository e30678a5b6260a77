/*
 * Wraps nlohmann documents as read-only values that share ownership of their tree. Parsed or newly
 * built documents enter through `fromDocument`, and `part` hands out views into them without
 * copying. The readers go through `document`, which puts null in place of an absent value, so that
 * lookups can be chained.
 */
#include "platform/io/json.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "rules/numbers.h"

namespace pomvale {
namespace {

using Document = nlohmann::json;

// Copying, comparing and writing a document recurse, so its depth has to be bounded.
constexpr int kMaxDepth = 64;
// Two to the 53rd, 9007199254740992. Above it a double can no longer tell every whole number from
// the next.
constexpr double kLargestExactInteger = 0x1.0p53;

// Gives nothing on failure, which keeps a bad text apart from the valid text `null`. `JSONParse`
// turns both into null, while `JSONParse_arr` relies on the difference.
std::optional<Json> parse(std::string_view text) {
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, Document::parse_event_t, Document&) {
        // Once set the flag stays set, so every later value is refused as well.
        tooDeep = tooDeep || depth > kMaxDepth;
        return !tooDeep;
    };
    // Without exceptions a syntax error comes back as a discarded document.
    Document document = Document::parse(text, watchDepth, /*allow_exceptions=*/false);
    if (tooDeep || document.is_discarded()) return std::nullopt;
    return Json::fromDocument(std::move(document));
}

Document numberDocument(double number) {
    if (!std::isfinite(number)) return nullptr;
    // 3.0 is stored as the integer 3 and written as "3", while 2.5 stays a double. The bound also
    // keeps the cast within the range of the integer type.
    if (std::trunc(number) == number && std::abs(number) <= kLargestExactInteger)
        return static_cast<std::int64_t>(number);
    return number;
}

}  // namespace

Json::Json(bool flag) : value_(std::make_shared<Document>(flag)) {}
Json::Json(double number) : value_(std::make_shared<Document>(numberDocument(number))) {}
Json::Json(std::string text) : value_(std::make_shared<Document>(std::move(text))) {}

Json Json::object(const std::vector<Member>& members) {
    // Starts as an object, so that no members give {} and not null.
    Document document = Document::object();
    for (const auto& [key, value] : members) document[key] = value.document();
    return fromDocument(std::move(document));
}

Json Json::array(const std::vector<Json>& elements) {
    Document document = Document::array();
    for (const Json& element : elements) document.push_back(element.document());
    return fromDocument(std::move(document));
}

Json Json::fromDocument(Document document) {
    Json json;
    json.value_ = std::make_shared<Document>(std::move(document));
    return json;
}

Json Json::part(const Document& value) const {
    Json json;
    // Shares the count of the whole tree but points at `value`, which must lie inside that tree.
    // Even a small part therefore keeps the entire document alive.
    json.value_ = std::shared_ptr<const Document>(value_, &value);
    return json;
}

const Document& Json::document() const {
    static const Document kNull;
    return value_ ? *value_ : kNull;
}

bool Json::isNull() const {
    return document().is_null();
}

bool Json::isObject() const {
    return document().is_object();
}

bool Json::isArray() const {
    return document().is_array();
}

bool Json::isText() const {
    return document().is_string();
}

bool Json::isNumber() const {
    return document().is_number();
}

Json::operator bool() const {
    if (document().is_boolean()) return document().get<bool>();
    if (isNumber()) return number() != 0;
    // Only the length counts, so the text "0" is true although the number 0 is false.
    if (isText()) return !document().get_ref<const std::string&>().empty();
    return !isNull();
}

std::string Json::text(std::string_view fallback) const {
    if (isText()) return document().get<std::string>();
    return isNumber() ? numberText(number()) : std::string(fallback);
}

double Json::number(double fallback) const {
    if (isNumber()) return document().get<double>();
    return isText() ? parseNumber(document().get_ref<const std::string&>()).value_or(fallback) : fallback;
}

int Json::integer(int fallback) const {
    return toInt(number(fallback));
}

bool Json::has(std::string_view key) const {
    // For anything but an object this is false. A key whose value is null does count as present,
    // unlike in `operator[]`, where both read as null.
    return document().contains(key);
}

Json Json::operator[](std::string_view key) const {
    // On a value that is not an object `find` gives the end, so no type check is needed.
    const auto found = document().find(key);
    return found == document().end() ? Json() : part(*found);
}

Json Json::at(std::size_t index) const {
    // Both checks come first, because nlohmann does not check the index of a constant array.
    return isArray() && index < document().size() ? part(document()[index]) : Json();
}

std::vector<Json> Json::elements() const {
    std::vector<Json> elements;
    if (!isArray()) return elements;
    for (const Document& element : document()) elements.push_back(part(element));
    return elements;
}

std::vector<std::string> Json::texts() const {
    std::vector<std::string> texts;
    for (const Json& element : elements()) {
        // Other elements are skipped, so positions can shift: ["a", 1, "b"] gives "a" and "b".
        if (element.isText()) texts.push_back(element.text());
    }
    return texts;
}

std::vector<Json::Member> Json::members() const {
    std::vector<Member> members;
    if (!isObject()) return members;
    for (auto member = document().begin(); member != document().end(); ++member)
        members.emplace_back(member.key(), part(member.value()));
    return members;
}

bool Json::operator==(const Json& other) const {
    // Compares contents, not pointers. A default Json equals a parsed null, and 1 equals 1.0.
    return document() == other.document();
}

Json JSONParse(std::string_view text) {
    return parse(text).value_or(Json());
}

std::optional<std::vector<Json>> JSONParse_arr(std::span<const std::string> texts) {
    // No texts at all give an empty list, not a failure.
    std::vector<Json> values;
    for (const std::string& text : texts) {
        std::optional<Json> value = parse(text);
        if (!value) return std::nullopt;
        values.push_back(std::move(*value));
    }
    return values;
}

std::string JSONEncode(const Json& value) {
    // An indent of -1 means a single line. Bytes that are not valid UTF-8 become the replacement
    // character, where the default handler would throw.
    return value.document().dump(-1, ' ', /*ensure_ascii=*/false, Document::error_handler_t::replace);
}

}  // namespace pomvale

#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pomvale {

/// A JSON value that came from outside, or goes there. It never changes and is cheap to copy. Reading cannot fail:
/// whatever is missing or of the wrong type reads as null or as the fallback, so `answer["level"]["id"].text()` is
/// safe on any input.
class Json {
public:
    using Member = std::pair<std::string, Json>;

    /// null.
    Json() = default;
    Json(bool flag);
    Json(int number) : Json(static_cast<double>(number)) {}
    Json(std::int64_t number) : Json(static_cast<double>(number)) {}
    /// Not-a-number and the infinities, which JSON cannot spell, become null.
    Json(double number);
    Json(const char* text) : Json(std::string(text)) {}
    Json(std::string text);

    /// Of two members with one key, the later holds.
    static Json object(const std::vector<Member>& members = {});
    static Json array(const std::vector<Json>& elements = {});
    static Json fromDocument(nlohmann::json document);

    bool isNull() const;
    bool isObject() const;
    bool isArray() const;
    bool isText() const;
    bool isNumber() const;
    /// False for null, false, 0 and ""; true for all else, also for an empty list or object.
    explicit operator bool() const;

    /// A text, or a number spelt out.
    std::string text(std::string_view fallback = "") const;
    /// A number, or a text that spells one.
    double number(double fallback = 0) const;
    int integer(int fallback = 0) const;
    bool flag() const { return static_cast<bool>(*this); }

    bool has(std::string_view key) const;
    Json operator[](std::string_view key) const;
    Json at(std::size_t index) const;
    /// The elements of a list; none for any other value.
    std::vector<Json> elements() const;
    /// The elements of a list that are texts.
    std::vector<std::string> texts() const;
    /// The members of an object, sorted by key; none for any other value.
    std::vector<Member> members() const;

    const nlohmann::json& document() const;
    bool operator==(const Json& other) const;

private:
    Json part(const nlohmann::json& value) const;

    std::shared_ptr<const nlohmann::json> value_;
};

/// Gives null for a text that is not JSON, or is nested absurdly deep.
Json JSONParse(std::string_view text);
/// Gives nothing when any one of the texts is not JSON.
std::optional<std::vector<Json>> JSONParse_arr(std::span<const std::string> texts);
/// The compact text of `value`. Whole numbers are written without ".0".
std::string JSONEncode(const Json& value);

}  // namespace pomvale

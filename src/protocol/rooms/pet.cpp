/*
 * Checks a dog's name and turns its needs into one ";"-joined text and back. The writer spells out
 * the field order by hand while the reader indexes by `Field`, so both must change together. The
 * writer takes the name unchecked; a ";" in it would shift the fields after it.
 */
#include "protocol/rooms/pet.h"

#include "protocol/utf8.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace pomvale::protocol::pet {
namespace {

/// The fields of the record, and the values of those that nothing reads.
enum Field : std::size_t {
    kNameField,
    kKindField,
    kAgeField,
    kMoodField,
    kHungerField,
    kSpareField,
    kAbsenceField,
    kWaterField,
    kLastSpareField,
    kFields
};
constexpr std::string_view kDogKind = "dog";

/// Whether a name may hold the code point: neither ";" nor a C0 or C1 control, nor DEL.
bool mayName(std::string_view codePoint) {
    const auto lead = static_cast<unsigned char>(codePoint[0]);
    if (lead < 0x20 || lead == 0x7F || kRefusedInName.find(codePoint[0]) != kRefusedInName.npos) return false;
    // U+0080 to U+009F are encoded as C2 80 to C2 9F. The second byte exists because `isPetName`
    // validates the UTF-8 first.
    return !(lead == 0xC2 && static_cast<unsigned char>(codePoint[1]) < 0xA0);
}

Integer leadingDigits(std::string_view field) {
    Integer value = 0;
    // On no digits or overflow `value` stays 0; "12x" gives 12.
    std::from_chars(field.data(), field.data() + field.size(), value);
    return value < 0 ? 0 : value;
}

}  // namespace

bool isPetName(std::string_view name) {
    if (!utf8::isValid(name)) return false;
    const std::vector<std::string_view> characters = utf8::codePointsOf(name);
    return characters.size() >= kShortestName && characters.size() <= kLongestName &&
           std::ranges::all_of(characters, mayName);
}

Text statsText(const Needs& needs) {
    const auto field = [](Integer value) { return std::to_string(value) + ';'; };
    // A new dog "Rex" gives "Rex;dog;0;50;25;0;0;86400;0".
    return needs.name + ';' + Text(kDogKind) + ';' + field(needs.ageSeconds) + field(needs.mood) + field(needs.hunger) +
           "0;" + field(needs.absenceSeconds) + field(needs.waterSeconds) + '0';
}

Needs needsOf(std::string_view stats) {
    std::vector<std::string_view> fields;
    for (std::size_t end; (end = stats.find(';')) != stats.npos; stats.remove_prefix(end + 1))
        fields.push_back(stats.substr(0, end));
    // The last field has no ";" after it, so the loop leaves it over.
    fields.push_back(stats);
    // Pads a short record with empty fields, which read as an empty name or 0; surplus fields are
    // ignored.
    fields.resize(std::max<std::size_t>(fields.size(), kFields));
    return {.name = Text(fields[kNameField]),
            .ageSeconds = leadingDigits(fields[kAgeField]),
            .mood = leadingDigits(fields[kMoodField]),
            .hunger = leadingDigits(fields[kHungerField]),
            .absenceSeconds = leadingDigits(fields[kAbsenceField]),
            .waterSeconds = leadingDigits(fields[kWaterField])};
}

}  // namespace pomvale::protocol::pet

#include "protocol/rooms/pet.h"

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

/// The length of the UTF-8 sequence that begins with `lead`, or 0 if none can begin so.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

/// The characters of a UTF-8 text, or none if it is not UTF-8 or holds a character that no name may.
std::optional<std::size_t> nameCharacters(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = sequenceLength(lead);
        if (length == 0 || at + length > text.size()) return std::nullopt;
        for (std::size_t next = 1; next < length; ++next) {
            if ((static_cast<unsigned char>(text[at + next]) & 0xC0) != 0x80) return std::nullopt;
        }
        // The C0 and C1 controls, and DEL.
        if (lead < 0x20 || lead == 0x7F || text[at] == ';') return std::nullopt;
        if (lead == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0) return std::nullopt;
        at += length;
    }
    return characters;
}

Integer leadingDigits(std::string_view field) {
    Integer value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    return value < 0 ? 0 : value;
}

}  // namespace

std::size_t lengthOf(std::string_view name) {
    std::size_t characters = 0;
    for (const char byte : name) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return characters;
}

bool isPetName(std::string_view name) {
    const auto characters = nameCharacters(name);
    return characters && *characters >= kShortestName && *characters <= kLongestName;
}

Text statsText(const Needs& needs) {
    const auto field = [](Integer value) { return std::to_string(value) + ';'; };
    return needs.name + ';' + Text(kDogKind) + ';' + field(needs.ageSeconds) + field(needs.mood) + field(needs.hunger) +
           "0;" + field(needs.absenceSeconds) + field(needs.waterSeconds) + '0';
}

Needs needsOf(std::string_view stats) {
    std::vector<std::string_view> fields;
    for (std::size_t end; (end = stats.find(';')) != stats.npos; stats.remove_prefix(end + 1))
        fields.push_back(stats.substr(0, end));
    fields.push_back(stats);
    fields.resize(std::max<std::size_t>(fields.size(), kFields));
    return {.name = Text(fields[kNameField]),
            .ageSeconds = leadingDigits(fields[kAgeField]),
            .mood = leadingDigits(fields[kMoodField]),
            .hunger = leadingDigits(fields[kHungerField]),
            .absenceSeconds = leadingDigits(fields[kAbsenceField]),
            .waterSeconds = leadingDigits(fields[kWaterField])};
}

}  // namespace pomvale::protocol::pet

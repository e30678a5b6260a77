#include "server/runtime/unicode.h"

#include <algorithm>
#include <locale>

namespace pomvale::server {

std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

bool isUtf8(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char lead = byte(at);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        // The range of the first continuation byte rules out overlong forms, surrogates and what lies past U+10FFFF.
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (text.size() - at < length || byte(at + 1) < low || byte(at + 1) > high) return false;
        for (std::size_t i = 2; i < length; ++i) {
            if ((byte(at + i) & 0xC0) != 0x80) return false;
        }
        at += length;
    }
    return true;
}

std::string inSmallLetters(std::string_view text) {
    static const std::locale unicode("C.UTF-8");
    const auto& codec = std::use_facet<std::codecvt<wchar_t, char, std::mbstate_t>>(unicode);
    std::mbstate_t state{};

    std::wstring wide(text.size(), L'\0');
    const char* read = nullptr;
    wchar_t* wideEnd = nullptr;
    const char* const end = text.data() + text.size();
    codec.in(state, text.data(), end, read, wide.data(), wide.data() + wide.size(), wideEnd);
    if (read != end || !std::mbsinit(&state)) return std::string(text);
    std::use_facet<std::ctype<wchar_t>>(unicode).tolower(wide.data(), wideEnd);

    std::string lowered(wide.size() * static_cast<std::size_t>(codec.max_length()), '\0');
    const wchar_t* written = nullptr;
    char* loweredEnd = nullptr;
    codec.out(state, wide.data(), wideEnd, written, lowered.data(), lowered.data() + lowered.size(), loweredEnd);
    return {lowered.data(), loweredEnd};
}

}  // namespace pomvale::server

#include "server/runtime/unicode.h"

#include <algorithm>
#include <locale>

namespace pomvale::server {

std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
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

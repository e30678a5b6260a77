/*
 * Lowers letters through ICU with the root locale, so that "I" becomes "i" even on a Turkish
 * system.
 */
#include "server/runtime/unicode.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "protocol/utf8.h"

namespace pomvale::server {

std::string inSmallLetters(std::string_view text) {
    // ICU would put replacement characters in place of broken bytes, and different texts could
    // become equal.
    if (!protocol::utf8::isValid(text)) return std::string(text);
    std::string lowered;
    icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
        .toLower(icu::Locale::getRoot())
        .toUTF8String(lowered);
    return lowered;
}

}  // namespace pomvale::server

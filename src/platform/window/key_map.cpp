/*
 * Translates a Qt key event into a KeyEvent: the named keys are tried first, then letters by
 * value, then digits by scan code, and whatever matches none of these becomes Key::None. The
 * modifiers and the repeat flag are carried beside the key.
 */
#include "platform/window/key_map.h"

#include <QKeyEvent>

namespace pomvale {
namespace {

constexpr std::pair<Qt::Key, Key> kNamedKeys[] = {
    {Qt::Key_Backspace, Key::Backspace},
    {Qt::Key_Tab, Key::Tab},
    {Qt::Key_Backtab, Key::Tab},
    {Qt::Key_Return, Key::Enter},
    {Qt::Key_Enter, Key::Enter},
    {Qt::Key_Shift, Key::Shift},
    {Qt::Key_Control, Key::Control},
    {Qt::Key_Escape, Key::Escape},
    {Qt::Key_Space, Key::Space},
    {Qt::Key_End, Key::End},
    {Qt::Key_Home, Key::Home},
    {Qt::Key_Left, Key::Left},
    {Qt::Key_Up, Key::Up},
    {Qt::Key_Right, Key::Right},
    {Qt::Key_Down, Key::Down},
    {Qt::Key_Delete, Key::Delete},
};

/// The row of digits is known by position, as Shift turns each into a sign that depends on the layout.
constexpr quint32 kScanCodeOfOne = 10;
constexpr std::string_view kDigitRow = "1234567890";

Key codeOf(const QKeyEvent& event) {
    for (const auto& [qtKey, key] : kNamedKeys) {
        if (event.key() == qtKey) return key;
    }
    // The value is cast unchanged, so Key has to number its letters as Qt does.
    if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) return static_cast<Key>(event.key());
    // Unsigned, so a scan code below 10 wraps to a huge index and fails the range check: 10 gives
    // '1', 19 gives '0', 9 gives Key::None.
    const quint32 digit = event.nativeScanCode() - kScanCodeOfOne;
    return digit < kDigitRow.size() ? keyOf(kDigitRow[digit]) : Key::None;
}

}  // namespace

KeyEvent toKeyEvent(const QKeyEvent& event) {
    return {.key = codeOf(event),
            .repeat = event.isAutoRepeat(),
            .control = event.modifiers().testFlag(Qt::ControlModifier),
            .shift = event.modifiers().testFlag(Qt::ShiftModifier)};
}

}  // namespace pomvale

/*
 * Converts Qt key events, naming QKeyEvent without including its header.
 */
#pragma once

#include "platform/display/input.h"

class QKeyEvent;

namespace pomvale {

KeyEvent toKeyEvent(const QKeyEvent& event);

}  // namespace pomvale

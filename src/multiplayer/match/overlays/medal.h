#pragma once

#include "ui/theme.h"

namespace pomvale::multiplayer {

/// The disc behind the number of a place, which counts from 1.
inline Drawing medal(int place, double radius) {
    const Color metals[] = {theme::kCoin, theme::kSilver, theme::kBronze};
    return Drawing().circle({}, radius,
                            {place <= 3 ? metals[place - 1] : theme::kPaper, theme::kInk, theme::kThinOutline});
}

}  // namespace pomvale::multiplayer

#pragma once

#include "ui/button.h"

namespace pomvale::ui {

/// The add-one and remove buttons that stand beside the item under the pointer in a trade, one above the other.
struct itemoptions_643 : Node {
    explicit itemoptions_643(Place place) : Node(std::move(place)) {}

    Button add_btn{at("add_btn", 0, -11), "+", {.size = {22, 20}, .color = theme::kGood}};
    Button remove_btn{at("remove_btn", 0, 11), "-", {.size = {22, 20}, .color = theme::kDanger}};
};

}  // namespace pomvale::ui

#pragma once

#include <utility>
#include <vector>

namespace pomvale::sim {

/// Lets `update` change each element in order, and keeps those for which it returns true.
template <typename T, typename Update>
void updateEach(std::vector<T>& list, Update update) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!update(list[i])) continue;
        if (kept != i) list[kept] = std::move(list[i]);
        ++kept;
    }
    list.erase(list.begin() + kept, list.end());
}

}  // namespace pomvale::sim

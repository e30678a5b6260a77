/*
 * Forwards the award list and the lookup by id to `catalog`, keeping no data here.
 */
#include "shell/progress/achievement_data.h"

namespace pomvale::shell {

std::span<const Achievement> achievement_data() {
    return catalog::awards();
}

const Achievement* findAchievement(std::string_view id) {
    return catalog::findAward(id);
}

}  // namespace pomvale::shell

/*
 * Finds a background's sky, far and strip pictures in its id's folder, or in "default" for an id
 * the wardrobe doesn't list.
 */
#include "figure/backgrounds.h"

#include <string>

#include "catalog/wardrobe.h"

namespace pomvale::figure {

Background Background::of(std::string_view id) {
    const std::string folder = "backgrounds/" + std::string(catalog::contains(catalog::bgs(), id) ? id : "default");
    return {Art::named(folder + "/sky"), Art::find(folder + "/far"), Art::named(folder + "/strip")};
}

}  // namespace pomvale::figure

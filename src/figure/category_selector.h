#pragma once

#include <functional>

#include "catalog/item_categories.h"
#include "platform/display/node.h"

namespace pomvale::figure {

/// A row of six toggles, centred on its position, that filter items by category. Each is named after its category.
class catselector_1074 : public Node {
public:
    using Update = std::function<void(const catalog::EnabledCats&)>;

    catselector_1074(Place place, Update itemcatsUpdate);

    /// Shows the caller's choice, and ignores clicks from then on.
    void setEnabledCats(catalog::EnabledCats cats);
    const catalog::EnabledCats& enabledCats() const { return enabledCats_; }

private:
    class Toggle;

    catalog::EnabledCats enabledCats_;
    bool filterDisabled = false;
};

}  // namespace pomvale::figure

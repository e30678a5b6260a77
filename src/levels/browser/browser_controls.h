#pragma once

#include "ui/button.h"
#include "ui/input.h"

// What narrows and orders the browser's list.
namespace pomvale::levels {

/// One of a row of choices: a sort or a page.
class ChoiceButton : public ui::Pressable {
public:
    /// The frames of the background. Only a sort can be reversed.
    enum class Mark { Plain = 1, Chosen, Reversed };

    ChoiceButton(Place place, Size size);

    void show(std::string label, Mark mark);

private:
    struct Face : Shape {
        using Shape::Shape;
        int currentFrame() const override { return static_cast<int>(mark); }
        Mark mark = Mark::Plain;
    };

    void stateChanged() override;

    Rect box_;
    Face bg{at("bg")};
    Text label_txt{at("label_txt"), theme::kBody};
};

/// The field for a part of a name. While it is empty and without the focus, it reads its placeholder.
class SearchField : public ui::Input {
public:
    explicit SearchField(Place place);

    /// The text, or nothing while it is too short to search for.
    std::string query() const;

    std::optional<std::string> textContent() const override;

private:
    static constexpr Size kSize{190, 28};

    Text placeholder_{at("", 9 - kSize.width / 2, 0), theme::kBody.left().colored(theme::kMuted), "Search Name ..."};
    Picture lens_{at("", kSize.width / 2 - 15, 0), "levels/search"_art, {16, 16}};
};

}  // namespace pomvale::levels

#pragma once

#include "items/pet/pet_home.h"
#include "items/pet/pet_window.h"
#include "play/items_playground.h"
#include "server/store/database.h"

namespace pomvale::test {

inline constexpr std::int64_t kDay = 86'400;

/// For tests in which ann keeps a dog.
class PetRoom : public ItemsPlayground {
protected:
    /// Ann names the dog in her new cage and picks the cage up, to set it down in the test's own way.
    Seat& grabCage(const std::string& name = "Rex") {
        own({"dogcage"});
        Seat& ann = join("ann");
        open(ann, &shell::ItemDoors::openPet);
        ann.fill(kNameField, name);
        ann.click(kFreeButton);
        backend.play(2s);
        ann.press(ann.centreOf("pet_w.petcage.grabfield"));
        return ann;
    }
    /// Ann names the dog in her new cage and sets the cage down gently, so that it comes out glad.
    Seat& letOut(const std::string& name = "Rex") {
        Seat& ann = grabCage(name);
        ann.hover({300, 326});
        backend.frames(20);
        ann.release({300, 326});
        backend.play(3s);
        return ann;
    }
    items::mypet_w& window(Seat& seat) { return dynamic_cast<items::mypet_w&>(seat.get("pet_w")); }
    Json pet() { return backend.dump("ann")["pet"]; }
    std::pair<int, int> moodAndHunger() { return {pet()["mood"].integer(), pet()["hunger"].integer()}; }
    std::int64_t now() const { return std::chrono::duration_cast<std::chrono::seconds>(backend.unixTime()).count(); }
    /// Writes the stored dog of the account, as the service would have left it.
    template <class... Values>
    void store(server::Sql sql, const Values&... values) {
        server::Database database(std::filesystem::path(backend.folder()) / "server", false);
        database.execute(sql, values...);
    }
    /// Closes the window, lets `between` happen, and opens it again.
    void reopen(Seat& seat, const std::function<void()>& between = {}) {
        seat.click("pet_w.close_btn");
        backend.play(1s);
        if (between) between();
        open(seat, &shell::ItemDoors::openPet);
    }

    static constexpr std::string_view kNameField = "pet_w.unpack_w.form.name_txt";
    static constexpr std::string_view kFreeButton = "pet_w.unpack_w.form.free_btn";
};

}  // namespace pomvale::test

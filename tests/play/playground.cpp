/*
 * Fills in the login window and reads the message boxes of a seat, and starts, logs in and ends
 * the seats of a test, which share one list and one backend that paces them.
 */
#include "play/playground.h"

namespace pomvale::test {

void Seat::logIn(const std::string& name, const std::string& password) {
    fill("login_panel.username", name);
    fill("login_panel.password", password);
    click("login_panel.login");
    frames(5);
}

std::string Seat::takeAlert() {
    if (!shows("alert_mc")) return "";
    const std::string message = text("alert_mc.inner.alert_txt");
    get("alert_mc").toFront();
    click("alert_mc.inner.ok_btn");
    return message;
}

Seat& Playground::start(const Tweak& tweak) {
    app::GameSetup setup{.endpoint = backend.endpoint(), .unixTime = backend.unixTime(), .seed = ++started_};
    if (tweak) tweak(setup);
    Seat& seat =
        seats_.emplace_back(std::make_unique<Seat::Machine>(setup),
                            drive::Pace{[this] { backend.settle(); }, [this](int count) { backend.frames(count); }});
    backend.attach(seat.root(), seat.root().client);
    return seat;
}

Seat& Playground::join(const std::string& name, const Tweak& tweak) {
    backend.set(name, "summer23", Json(true));
    // The skin and the award are filled in when the record has none, so values set before the call
    // survive.
    if (backend.dump(name)["record"]["skin"].text().empty()) backend.set(name, "skin", Json("red"));
    if (backend.dump(name)["record"]["achievements"].elements().empty())
        backend.set(name, "achievements", Json::array({"welcomebackbm"}));
    Seat& seat = start(tweak);
    seat.logIn(name);
    return seat;
}

void Playground::kill(Seat& seat) {
    // Matched by address. References to this seat dangle afterwards, while those to other seats
    // stay valid, because erasing a list node moves no other.
    seats_.remove_if([&seat](const Seat& other) { return &other == &seat; });
}

}  // namespace pomvale::test

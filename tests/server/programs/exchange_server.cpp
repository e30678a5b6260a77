// A server on the data folder given, with the exchange room (harness/exchange_room.h) beside the game's own rooms, for
// tests that must kill the process. It commits to disk as an operator's server does, and stops at SIGINT or SIGTERM.

#include <pthread.h>

#include <csignal>
#include <iostream>

#include "server/harness/exchange_room.h"
#include "server/server.h"

int main(int argc, char** argv) {
    using namespace pomvale::server;
    if (argc != 2) {
        std::cerr << "usage: exchange-server DATA_FOLDER\n";
        return EXIT_FAILURE;
    }
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    const Server server(
        {.dataDir = argv[1], .cheapPasswordHashing = true, .extraRoomTypes = {test::exchangeRoomType()}});
    std::cout << "listening on " << server.url() << std::endl;
    int received = 0;
    sigwait(&signals, &received);
}

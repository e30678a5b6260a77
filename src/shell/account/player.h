#pragma once

#include "catalog/item_categories.h"
#include "net/client.h"
#include "shell/account/account_record.h"
#include "shell/account/core_room.h"
#include "shell/account/login.h"
#include "shell/account/run_tickets.h"
#include "shell/account/wallet.h"
#include "shell/progress/progress.h"

namespace pomvale::shell {

/// The roles that tie the game to its backend. None of them draws anything, so they also run without a stage.
class Player {
public:
    Player(Scheduler& scheduler, Random& random, const net::Endpoint& endpoint, const Alert& alert)
        : client(scheduler, endpoint),
          account(scheduler, client.store, alert),
          core(scheduler, client.rooms, alert),
          wallet(scheduler, client.vault, account, core, alert),
          tickets(scheduler, account, core),
          progress(scheduler, *this),
          login(scheduler, *this, random, alert) {}

    net::Client client;
    AccountRecord account;
    CoreRoom core;
    Wallet wallet;
    RunTickets tickets;
    catalog::ItemCategories itemcats;
    Progress progress;
    Login login;
};

}  // namespace pomvale::shell

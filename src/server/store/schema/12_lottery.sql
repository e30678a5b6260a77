-- Lottery tickets. A ticket is free while its pot is empty; a draw removes the tickets of its pot.
CREATE TABLE lottery_tickets (
    id      INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts,
    number  INTEGER NOT NULL,
    pot     TEXT NOT NULL DEFAULT ''
) STRICT;
CREATE INDEX lottery_tickets_by_account ON lottery_tickets (account, pot);
CREATE INDEX lottery_tickets_by_pot ON lottery_tickets (pot);

-- When each pot is drawn next (Unix time). A pot without a row is drawn at its next hour.
CREATE TABLE lottery_draws (
    pot  TEXT PRIMARY KEY,
    due  INTEGER NOT NULL
) STRICT, WITHOUT ROWID;

-- What a draw paid, and whether the winner has been told.
CREATE TABLE lottery_wins (
    id      INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts,
    pot     TEXT NOT NULL,
    item    TEXT NOT NULL,
    time    INTEGER NOT NULL,
    told    INTEGER NOT NULL DEFAULT 0
) STRICT;
CREATE INDEX lottery_wins_untold ON lottery_wins (account) WHERE told = 0;

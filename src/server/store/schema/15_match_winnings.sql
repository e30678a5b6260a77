-- What each player's latest match for points owes them, until they claim it.
CREATE TABLE match_winnings (
    account INTEGER PRIMARY KEY REFERENCES accounts,
    coins   INTEGER NOT NULL
) STRICT;

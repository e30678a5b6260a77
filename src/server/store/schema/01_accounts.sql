CREATE TABLE accounts (
    id            INTEGER PRIMARY KEY,
    name          TEXT NOT NULL UNIQUE COLLATE NOCASE,
    password_hash TEXT NOT NULL,
    invite_code   TEXT NOT NULL UNIQUE,
    coins         INTEGER NOT NULL DEFAULT 0 CHECK (coins BETWEEN 0 AND 2147483647),
    created       INTEGER NOT NULL
) STRICT;

-- The table "PlayerObjects": each player's record as the game saved it, by user id. The two scores are copies for the
-- indexes, and NULL where the record holds no number.
CREATE TABLE records (
    key             TEXT PRIMARY KEY,
    json            TEXT NOT NULL,
    highscore       REAL,
    combo_highscore REAL
) STRICT;
CREATE INDEX records_by_highscore ON records (highscore DESC, key) WHERE highscore IS NOT NULL;
CREATE INDEX records_by_combo ON records (combo_highscore DESC, key) WHERE combo_highscore IS NOT NULL;

-- The table "Active": how long each player has held the core room.
CREATE TABLE active (
    key     TEXT PRIMARY KEY,
    held_ms INTEGER NOT NULL
) STRICT;
CREATE INDEX active_by_minutes ON active (held_ms / 60000 DESC, key);

CREATE TABLE items (
    id      INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts,
    item    TEXT NOT NULL,
    count   INTEGER NOT NULL CHECK (count > 0),
    UNIQUE (account, item)
) STRICT;

-- Every change of a vault. An account's rows add up to its coins and to its count of each item.
CREATE TABLE ledger (
    id      INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts,
    time    INTEGER NOT NULL,
    coins   INTEGER NOT NULL,
    item    TEXT NOT NULL,
    count   INTEGER NOT NULL,
    reason  TEXT NOT NULL
) STRICT;
CREATE INDEX ledger_by_account ON ledger (account);

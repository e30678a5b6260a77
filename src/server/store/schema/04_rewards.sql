-- The rewards that a player can take only once. The record is the game's to write, so it cannot keep this count.
CREATE TABLE rewards_taken (
    account INTEGER NOT NULL REFERENCES accounts,
    reward  TEXT NOT NULL,
    PRIMARY KEY (account, reward)
) STRICT, WITHOUT ROWID;

CREATE TABLE gift_codes (
    code    TEXT PRIMARY KEY,
    item    TEXT NOT NULL,
    used_by INTEGER REFERENCES accounts
) STRICT, WITHOUT ROWID;

CREATE TABLE chest_codes (
    code    TEXT PRIMARY KEY,
    kind    TEXT NOT NULL,
    used_by INTEGER REFERENCES accounts
) STRICT, WITHOUT ROWID;

-- Each player's recent tries of codes that gave nothing. `looked_up` is the code, if the try was only a look-up.
CREATE TABLE wrong_codes (
    account   INTEGER NOT NULL REFERENCES accounts,
    time      INTEGER NOT NULL,
    looked_up TEXT
) STRICT;
CREATE INDEX wrong_codes_by_account ON wrong_codes (account);

CREATE TABLE level_saves (
    id      INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts,
    slot    INTEGER NOT NULL,
    saved   INTEGER NOT NULL,
    level   TEXT NOT NULL,
    UNIQUE (account, slot)
) STRICT;

CREATE TABLE levels (
    id          INTEGER PRIMARY KEY,
    creator     INTEGER NOT NULL REFERENCES accounts,
    name        TEXT NOT NULL,
    search_name TEXT NOT NULL,  -- the name in small letters
    description TEXT NOT NULL,
    published   INTEGER NOT NULL,
    likes       INTEGER NOT NULL DEFAULT 0,
    dislikes    INTEGER NOT NULL DEFAULT 0,
    wins        INTEGER NOT NULL DEFAULT 0,
    fails       INTEGER NOT NULL DEFAULT 0
) STRICT;

-- One for each sort. They carry the name, so that a search never has to visit the table.
CREATE INDEX levels_by_date ON levels (published, id, search_name);
CREATE INDEX levels_by_rating ON levels (likes - dislikes, id, search_name);
CREATE INDEX levels_by_fail_rate ON levels (-1.0 * fails / max(wins + fails, 1), id, search_name);

-- The bulk of a published level, kept out of the way of browsing.
CREATE TABLE level_files (
    id     INTEGER PRIMARY KEY REFERENCES levels,
    level  TEXT NOT NULL,
    replay TEXT NOT NULL
) STRICT;

CREATE TABLE level_votes (
    level   INTEGER NOT NULL REFERENCES levels,
    account INTEGER NOT NULL REFERENCES accounts,
    liked   INTEGER NOT NULL,
    PRIMARY KEY (level, account)
) STRICT, WITHOUT ROWID;

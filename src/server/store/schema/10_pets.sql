-- One dog an account, whether it is out or in its cage. Its needs run on by the clock, so each is kept as a value and
-- the time from which it has run on in whole steps.
CREATE TABLE pets (
    account    INTEGER PRIMARY KEY REFERENCES accounts,
    name       TEXT NOT NULL,
    born       INTEGER NOT NULL,
    mood       INTEGER NOT NULL,
    mood_at    INTEGER NOT NULL,
    hunger     INTEGER NOT NULL,
    hunger_at  INTEGER NOT NULL,
    -- Water runs out a second at a time, so the bowl is empty at this time.
    water_ends INTEGER NOT NULL,
    last_seen  INTEGER NOT NULL
) STRICT;

-- A player's tickets for the rare slots, and the streak of days (counted from 1970, UTC) on which they came.
CREATE TABLE rare_slot_visits (
    account  INTEGER PRIMARY KEY REFERENCES accounts,
    tickets  INTEGER NOT NULL,
    streak   INTEGER NOT NULL,
    last_day INTEGER NOT NULL
) STRICT;

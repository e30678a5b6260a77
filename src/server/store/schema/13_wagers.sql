-- A match raced for coins, as a deal of the kind "wager": the bets are its holds until the winner is paid from them, or
-- they are released because the match was called off or its pot went unclaimed.
CREATE TABLE wager_matches (
    deal   INTEGER PRIMARY KEY REFERENCES deals,
    bet    INTEGER NOT NULL CHECK (bet > 0),
    state  TEXT NOT NULL DEFAULT 'open' CHECK (state IN ('open', 'decided', 'paid', 'called_off', 'unclaimed')),
    winner INTEGER REFERENCES accounts,
    pot    INTEGER
) STRICT;
CREATE INDEX wager_matches_by_winner ON wager_matches (winner) WHERE state = 'decided';

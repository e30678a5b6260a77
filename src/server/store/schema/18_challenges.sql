-- Coin challenges: the sender bets the receiver cannot beat a target. `state` is open (0), won by the receiver (1),
-- lost by the receiver (2) or deleted by the receiver (3). A finished challenge is listed to its sender once, and
-- `told` marks that it has been.
CREATE TABLE coin_challenges (
    id       INTEGER PRIMARY KEY,
    sender   INTEGER NOT NULL REFERENCES accounts,
    receiver INTEGER NOT NULL REFERENCES accounts,
    type     INTEGER NOT NULL CHECK (type IN (0, 1)),
    target   INTEGER NOT NULL CHECK (target >= 0),
    stake    INTEGER NOT NULL CHECK (stake > 0),
    sent     INTEGER NOT NULL,
    state    INTEGER NOT NULL DEFAULT 0 CHECK (state BETWEEN 0 AND 3),
    told     INTEGER NOT NULL DEFAULT 0
) STRICT;
CREATE INDEX coin_challenges_by_receiver ON coin_challenges (receiver, state);
CREATE INDEX coin_challenges_by_sender ON coin_challenges (sender, sent);

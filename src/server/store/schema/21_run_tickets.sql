-- The seeds that the server drew for runs that pay, one for each run screen. The proof that a game sends for one waits
-- here until its coins are claimed, so that a restart loses nothing that the run earned; each round of it pays once.
CREATE TABLE run_tickets (
    id        INTEGER PRIMARY KEY,
    account   INTEGER NOT NULL REFERENCES accounts,
    seed      INTEGER NOT NULL,
    -- On the server's clock, in milliseconds.
    issued_ms INTEGER NOT NULL,
    proof     TEXT,
    proved_ms INTEGER,
    -- Once a round of it has paid: when its play began. The runs of one account that pay cannot overlap in time.
    played_from_ms INTEGER
) STRICT;
CREATE INDEX run_tickets_by_proof ON run_tickets (account, proved_ms);

-- What each round of a ticket's proof has paid, each once: its XP ('xp'), its coins ('coins'), the settling of a coin
-- challenge ('challenge') and the reward of a daily challenge ('daily', round 0).
CREATE TABLE run_rounds_paid (
    ticket INTEGER NOT NULL REFERENCES run_tickets,
    round  INTEGER NOT NULL,
    kind   TEXT NOT NULL,
    PRIMARY KEY (ticket, round, kind)
) STRICT;

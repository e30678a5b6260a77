-- A spin of the super slots: the server drew its seed and holds its bet until the spin is settled by the seed's draw,
-- once (`settled`), whether its game reported the verdict or the ticket ran out.
CREATE TABLE super_slot_tickets (
    id        INTEGER PRIMARY KEY,
    account   INTEGER NOT NULL REFERENCES accounts,
    bet       INTEGER NOT NULL CHECK (bet > 0),
    seed      INTEGER NOT NULL,
    -- Milliseconds since 1970.
    issued    INTEGER NOT NULL,
    -- Set once the ticket's deal is open and its bet held.
    deal      INTEGER REFERENCES deals,
    hold      INTEGER REFERENCES holds,
    settled   INTEGER NOT NULL DEFAULT 0
) STRICT;
CREATE INDEX super_slot_tickets_by_account ON super_slot_tickets (account, id);

-- The troll boxes that the troll rooms relayed to each victim. A proven run that met one names it by where it landed;
-- each box serves the proof of one ticket.
CREATE TABLE troll_boxes (
    id         INTEGER PRIMARY KEY,
    account    INTEGER NOT NULL REFERENCES accounts,
    x          INTEGER NOT NULL,
    y          INTEGER NOT NULL,
    -- On the server's clock, in milliseconds.
    relayed_ms INTEGER NOT NULL,
    ticket     INTEGER REFERENCES run_tickets
) STRICT;
CREATE INDEX troll_boxes_by_victim ON troll_boxes (account, x, y);

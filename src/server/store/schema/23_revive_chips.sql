-- Second-chance chips as the server counts them: found in proven runs and spent on their revives. The record that a
-- game saves shows this count; the counts of before are believed as they stand.
CREATE TABLE revive_chips (
    account INTEGER PRIMARY KEY REFERENCES accounts,
    chips   INTEGER NOT NULL CHECK (chips >= 0)
) STRICT;

-- What each ticket's proof has added to the count so far. A later proof of the same ticket books only the difference.
CREATE TABLE run_ticket_chips (
    ticket INTEGER PRIMARY KEY REFERENCES run_tickets,
    found  INTEGER NOT NULL,
    spent  INTEGER NOT NULL
) STRICT;

INSERT INTO revive_chips (account, chips)
    SELECT a.id, CAST(json_extract(r.json, '$.scchips') AS INTEGER)
    FROM accounts a JOIN records r ON r.key = 'simple' || a.name
    WHERE json_type(r.json, '$.scchips') IN ('integer', 'real') AND json_extract(r.json, '$.scchips') >= 1;

-- The XP that the server has counted for each account since its last sale, and the prestige that its sales reached.
-- Only what the server has checked adds to it (proven runs, awards, the matches it ranks); what a game saves in its
-- record never does.
CREATE TABLE experience (
    account  INTEGER PRIMARY KEY REFERENCES accounts,
    xp       REAL NOT NULL CHECK (xp >= 0),
    prestige INTEGER NOT NULL CHECK (prestige BETWEEN 0 AND 5)
) STRICT;

-- The records that games wrote before are believed only as far as level 30 (5959 XP), and a prestige from 0 to 5.
INSERT INTO experience (account, xp, prestige)
    SELECT a.id,
           max(0, min(5959, coalesce(CASE WHEN json_type(r.json, '$.xp') IN ('integer', 'real')
                                          THEN json_extract(r.json, '$.xp') END, 0))),
           max(0, min(5, coalesce(CASE WHEN json_type(r.json, '$.prestige') IN ('integer', 'real')
                                       THEN CAST(json_extract(r.json, '$.prestige') AS INTEGER) END, 0)))
    FROM accounts a JOIN records r ON r.key = 'simple' || a.name
    WHERE json_valid(r.json);

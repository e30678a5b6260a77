-- The best score and box-jump combo of each account's proven runs. A record that a game saves shows no more than these
-- on the boards; the records of before are believed as they stand.
CREATE TABLE run_bests (
    account   INTEGER PRIMARY KEY REFERENCES accounts,
    highscore REAL NOT NULL CHECK (highscore >= 0),
    combo     REAL NOT NULL CHECK (combo >= 0)
) STRICT;

INSERT INTO run_bests (account, highscore, combo)
    SELECT a.id, max(0, coalesce(r.highscore, 0)), max(0, coalesce(r.combo_highscore, 0))
    FROM accounts a JOIN records r ON r.key = 'simple' || a.name;

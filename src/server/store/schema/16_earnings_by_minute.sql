-- What each player has earned for each reason that the server cannot check, a row a minute, for the hourly ceilings.
-- A sum over the ledger would grow with every message, which a flood of small ones could make slow.
CREATE TABLE earnings_by_minute (
    account INTEGER NOT NULL REFERENCES accounts,
    reason  TEXT NOT NULL,
    minute  INTEGER NOT NULL,  -- since 1970
    coins   INTEGER NOT NULL,
    PRIMARY KEY (account, reason, minute)
) STRICT, WITHOUT ROWID;

DROP INDEX ledger_by_reason;

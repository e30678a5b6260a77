-- What each player has earned for a reason lately, for the ceilings on coins that the server cannot check.
CREATE INDEX ledger_by_reason ON ledger (account, reason, time);

-- For the quota of levels that an account may publish.
CREATE INDEX levels_by_creator ON levels (creator, published);

-- When each account last reported a run of each level: one counts a minute.
CREATE TABLE run_reports (
    account INTEGER NOT NULL REFERENCES accounts,
    level   INTEGER NOT NULL,
    time    INTEGER NOT NULL,
    PRIMARY KEY (account, level)
) STRICT, WITHOUT ROWID;

-- Wrong codes are counted by address as well, for new accounts bring fresh tries.
ALTER TABLE wrong_codes ADD COLUMN address TEXT NOT NULL DEFAULT '';
CREATE INDEX wrong_codes_by_address ON wrong_codes (address, time);

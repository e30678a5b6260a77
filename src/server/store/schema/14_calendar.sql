-- The doors of the advent calendar that a player has opened, each year, and what was behind them.
CREATE TABLE calendar_doors (
    account INTEGER NOT NULL REFERENCES accounts,
    year    INTEGER NOT NULL,
    door    INTEGER NOT NULL,
    item    TEXT NOT NULL,
    PRIMARY KEY (account, year, door)
) STRICT, WITHOUT ROWID;

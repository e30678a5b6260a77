-- A player's account at the market room's bank. Its balance is trade cash, counted in hundredths; games and records
-- only ever see whole trade cash with its decimals. `name` is what the board of the richest shows.
CREATE TABLE bank_accounts (
    account INTEGER PRIMARY KEY REFERENCES accounts,
    name    TEXT NOT NULL,
    balance INTEGER NOT NULL DEFAULT 0 CHECK (balance >= 0),
    opened  INTEGER NOT NULL,
    -- The bank card has been handed out.
    carded  INTEGER NOT NULL DEFAULT 0
) STRICT;
CREATE INDEX bank_accounts_by_balance ON bank_accounts (balance DESC, name);

-- The PIN of each account, as a salted hash. Nothing else reads this table, and no game ever sees it.
CREATE TABLE bank_pins (
    account INTEGER PRIMARY KEY REFERENCES bank_accounts,
    hash    TEXT NOT NULL
) STRICT;

-- The items that an account keeps at the bank instead of in the vault.
CREATE TABLE bank_items (
    id      INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES bank_accounts,
    item    TEXT NOT NULL,
    count   INTEGER NOT NULL CHECK (count > 0),
    UNIQUE (account, item)
) STRICT;

-- Trade cash that a vault change moved, in hundredths.
ALTER TABLE ledger ADD COLUMN trade_cash INTEGER NOT NULL DEFAULT 0;

-- The address from which each account was made by its first login, so that one address makes only a few a day. Empty
-- for the accounts that the operator made.
ALTER TABLE accounts ADD COLUMN made_from TEXT NOT NULL DEFAULT '';
CREATE INDEX accounts_by_origin ON accounts (made_from, created);

-- The addresses from which each account has logged in, and when it last did: the lock that wrong passwords from
-- everywhere put on a name spares them.
CREATE TABLE login_addresses (
    account INTEGER NOT NULL REFERENCES accounts,
    address TEXT NOT NULL,
    last    INTEGER NOT NULL,
    PRIMARY KEY (account, address)
) STRICT, WITHOUT ROWID;

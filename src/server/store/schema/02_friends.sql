-- A friendship is two rows, one for each side.
CREATE TABLE friends (
    account INTEGER NOT NULL REFERENCES accounts,
    friend  INTEGER NOT NULL REFERENCES accounts,
    PRIMARY KEY (account, friend)
) STRICT, WITHOUT ROWID;

CREATE TABLE friend_requests (
    requester INTEGER NOT NULL REFERENCES accounts,
    addressee INTEGER NOT NULL REFERENCES accounts,
    PRIMARY KEY (requester, addressee)
) STRICT, WITHOUT ROWID;

-- One exchange of value between accounts: a trade, a match's wagers. Each ledger row that it causes carries its id.
CREATE TABLE deals (
    id      INTEGER PRIMARY KEY,
    kind    TEXT NOT NULL,
    subject TEXT NOT NULL,
    opened  INTEGER NOT NULL
) STRICT;
CREATE INDEX deals_by_subject ON deals (kind, subject);

ALTER TABLE ledger ADD COLUMN deal INTEGER REFERENCES deals;

-- What is set aside for a deal: a bet, a bid, an item offered. It stays in its owner's vault but cannot be spent
-- elsewhere, until it is settled (given up) or released (free again), once.
CREATE TABLE holds (
    id      INTEGER PRIMARY KEY,
    deal    INTEGER NOT NULL REFERENCES deals,
    account INTEGER NOT NULL REFERENCES accounts,
    asset   TEXT NOT NULL,
    amount  INTEGER NOT NULL CHECK (amount > 0),
    reason  TEXT NOT NULL,
    placed  INTEGER NOT NULL,
    state   TEXT NOT NULL DEFAULT 'held' CHECK (state IN ('held', 'settled', 'released')),
    ended   INTEGER
) STRICT;
CREATE INDEX holds_held ON holds (account, asset) WHERE state = 'held';
CREATE INDEX holds_by_deal ON holds (deal);
CREATE INDEX holds_by_account ON holds (account);

-- What each player has paid for the items won at the market room's auctions, in hundredths of trade cash.
CREATE TABLE auction_bids (
    account INTEGER PRIMARY KEY REFERENCES accounts,
    paid    INTEGER NOT NULL
) STRICT;
CREATE INDEX auction_bids_by_paid ON auction_bids (paid DESC);

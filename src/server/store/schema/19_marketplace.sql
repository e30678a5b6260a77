-- Deals closed in the marketplaces without the trading pass, by account and day (counted from 1970, UTC). The server
-- keeps its own count: what a game saves in its record cannot lower it.
CREATE TABLE marketplace_deals (
    account INTEGER NOT NULL REFERENCES accounts,
    day     INTEGER NOT NULL,
    deals   INTEGER NOT NULL,
    PRIMARY KEY (account, day)
) STRICT;

-- What one trader may still give another after their deals: a point for each deal not yet rated, and the points
-- given that the recipient has not yet been told of in the room.
CREATE TABLE trust_dues (
    giver     INTEGER NOT NULL REFERENCES accounts,
    recipient INTEGER NOT NULL REFERENCES accounts,
    unrated   INTEGER NOT NULL,
    untold    INTEGER NOT NULL,
    PRIMARY KEY (giver, recipient)
) STRICT;

-- Points given by an account on a day.
CREATE TABLE trust_given (
    account INTEGER NOT NULL REFERENCES accounts,
    day     INTEGER NOT NULL,
    points  INTEGER NOT NULL,
    PRIMARY KEY (account, day)
) STRICT;

-- The trust an account has earned, its reports, and the points it has not yet looked at.
CREATE TABLE trust_scores (
    account INTEGER PRIMARY KEY REFERENCES accounts,
    points  INTEGER NOT NULL,
    reports INTEGER NOT NULL,
    unread  INTEGER NOT NULL
) STRICT;

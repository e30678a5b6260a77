-- Items that the operator gave, which the running server has not yet looked at. The operator's commands work on the
-- database beside the server, and this is how the server hears of them; it takes the rows as it reads them.
CREATE TABLE item_notices (
    id      INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts,
    item    TEXT NOT NULL
) STRICT;

-- The coins that a finished challenge moved from its loser to its winner, in one transfer.
ALTER TABLE coin_challenges ADD COLUMN paid INTEGER NOT NULL DEFAULT 0;

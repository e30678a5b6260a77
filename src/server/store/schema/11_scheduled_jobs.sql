-- Timed work that must happen once, also across a restart: a draw, the end of an auction. One job for each kind and key.
CREATE TABLE scheduled_jobs (
    kind    TEXT NOT NULL,
    key     TEXT NOT NULL,
    due     INTEGER NOT NULL,
    payload TEXT NOT NULL,
    PRIMARY KEY (kind, key)
) STRICT, WITHOUT ROWID;
CREATE INDEX scheduled_jobs_by_due ON scheduled_jobs (due);

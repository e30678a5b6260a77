-- The JPEG that a player last published in each gallery.
CREATE TABLE shared_pictures (
    account INTEGER NOT NULL REFERENCES accounts,
    gallery TEXT NOT NULL,
    jpeg    BLOB NOT NULL,
    PRIMARY KEY (account, gallery)
) STRICT;

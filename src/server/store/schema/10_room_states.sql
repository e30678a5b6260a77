-- What each resident room keeps of itself between restarts, by room id. Players' coins and items are never kept here.
CREATE TABLE room_states (
    room  TEXT PRIMARY KEY,
    state TEXT NOT NULL
) STRICT, WITHOUT ROWID;

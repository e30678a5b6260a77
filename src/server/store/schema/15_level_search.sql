-- Every three letters of each level's name, so that a search by a piece of a name reads only the levels that hold it.
-- It keeps no copy of the names: they are read from `levels`, and these triggers keep it up to date.
CREATE VIRTUAL TABLE level_name_pieces USING fts5 (
    search_name, content = 'levels', content_rowid = 'id', tokenize = 'trigram'
);
INSERT INTO level_name_pieces (level_name_pieces) VALUES ('rebuild');

CREATE TRIGGER level_name_pieces_insert AFTER INSERT ON levels BEGIN
    INSERT INTO level_name_pieces (rowid, search_name) VALUES (new.id, new.search_name);
END;
CREATE TRIGGER level_name_pieces_delete AFTER DELETE ON levels BEGIN
    INSERT INTO level_name_pieces (level_name_pieces, rowid, search_name) VALUES ('delete', old.id, old.search_name);
END;
CREATE TRIGGER level_name_pieces_update AFTER UPDATE OF search_name ON levels BEGIN
    INSERT INTO level_name_pieces (level_name_pieces, rowid, search_name) VALUES ('delete', old.id, old.search_name);
    INSERT INTO level_name_pieces (rowid, search_name) VALUES (new.id, new.search_name);
END;

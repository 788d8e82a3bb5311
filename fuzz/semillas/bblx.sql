CREATE TABLE Details (Description NVARCHAR(255), Abbreviation NVARCHAR(50), Comments TEXT, Version TEXT, Apocrypha BOOL);
INSERT INTO Details VALUES ('Biblia de prueba', 'BP', NULL, '1', 0);
CREATE TABLE Bible (Book INT, Chapter INT, Verse INT, Scripture TEXT);
INSERT INTO Bible VALUES (1, 1, 1, 'En el principio creó Dios los cielos y la tierra.');
INSERT INTO Bible VALUES (1, 1, 2, 'Y la tierra estaba desordenada y vacía.');
INSERT INTO Bible VALUES (1, 2, 1, '');
INSERT INTO Bible VALUES (1, 2, 1, NULL);
INSERT INTO Bible VALUES (40, 1, 1, 'Libro de la genealogía de Jesucristo.');
CREATE INDEX BookChapterVerseIndex ON Bible (Book, Chapter, Verse);

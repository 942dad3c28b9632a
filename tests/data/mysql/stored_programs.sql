CREATE FUNCTION add_one(a INT) RETURNS INT DETERMINISTIC
BEGIN
  DECLARE b INT DEFAULT 0;
  SET b = a + 1;
  RETURN b;
END;

CREATE FUNCTION answer() RETURNS INT RETURN 42;

CREATE FUNCTION pick(a INT) RETURNS CHAR(10) COMMENT 'picks'
BEGIN
  IF a > 1 THEN
    RETURN 'big';
  ELSEIF a = 1 THEN
    RETURN 'one';
  ELSE
    RETURN 'small';
  END IF;
END;

CREATE PROCEDURE cleanup() DELETE FROM src;

CREATE TRIGGER before_ins BEFORE INSERT ON dst FOR EACH ROW
BEGIN
  SET @count = @count + 1;
  UPDATE stats SET n = n + 1;
END;

CREATE TRIGGER after_del AFTER DELETE ON dst FOR EACH ROW INSERT INTO log (id) VALUES (1);

-- A labelled block ends at END and its label.
CREATE PROCEDURE copy_rows(IN n INT, OUT done INT, INOUT total INT)
SQL SECURITY INVOKER
main: BEGIN
  DECLARE x INT;
  DECLARE finished INT DEFAULT 0;
  DECLARE cur CURSOR FOR SELECT id FROM src;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET finished = 1;
  OPEN cur;
  read_loop: LOOP
    FETCH cur INTO x;
    IF finished = 1 THEN
      LEAVE read_loop;
    END IF;
    INSERT INTO dst (id) VALUES (x);
    ITERATE read_loop;
  END LOOP read_loop;
  CLOSE cur;
  WHILE n > 0 DO
    SET n = n - 1;
  END WHILE;
  REPEAT
    SET total = total + 1;
  UNTIL total > 10 END REPEAT;
  CASE n
    WHEN 0 THEN SET done = 1;
    ELSE SET done = 0;
  END CASE;
  FETCH NEXT FROM cur INTO x, @y;
  UPDATE dst SET id = id + 1 WHERE id = x;
  DELETE FROM src WHERE id = x;
  SELECT id FROM dst;
END main;

CREATE FUNCTION grade(score INT) RETURNS CHAR(1) DETERMINISTIC
BEGIN
  DECLARE g CHAR(1) DEFAULT 'F';
  CASE
    WHEN score >= 90 THEN SET g = 'A';
    WHEN score >= 80 THEN
      SET g = 'B';
      SET score = 0;
    ELSE SET g = 'C';
  END CASE;
  RETURN g;
END;

CREATE PROCEDURE report(IN since DATE, OUT total INT)
BEGIN
  DECLARE done INT DEFAULT 0;
  DECLARE a, b INT;
  DECLARE no_rows CONDITION FOR SQLSTATE VALUE '02000';
  DECLARE dup_key CONDITION FOR 1062;
  DECLARE late CONDITION FOR SQLSTATE '45000';
  DECLARE rows_cur CURSOR FOR SELECT id, n FROM stats WHERE d >= since ORDER BY id;
  DECLARE EXIT HANDLER FOR dup_key, SQLSTATE '23000' SET done = 2;
  DECLARE CONTINUE HANDLER FOR no_rows, NOT FOUND, 1329 UPDATE stats SET n = 0 WHERE id = 0;
  OPEN rows_cur;
  scan: REPEAT
    FETCH FROM rows_cur INTO a, b;
    IF b IS NULL THEN
      ITERATE scan;
    END IF;
  UNTIL done = 1 END REPEAT scan;
  CLOSE rows_cur;
  outer_loop: WHILE a > 0 DO
    SET a = a - 1;
    IF a = 5 THEN LEAVE outer_loop; END IF;
  END WHILE outer_loop;
  counter: LOOP
    SET b = b + 1;
    IF b > 3 THEN
      LEAVE counter;
    ELSEIF b = 2 THEN
      ITERATE counter;
    ELSEIF b = 1 THEN
      SET total = b;
      ITERATE counter;
    END IF;
  END LOOP;
  steps: REPEAT SET b = b - 1; UNTIL b < 0 END REPEAT;
  CASE total
    WHEN 0 THEN
      WHILE b < 2 DO SET b = b + 1; END WHILE;
    ELSE
      LOOP LEAVE steps; END LOOP;
  END CASE;
  SHOW TABLES;
  CALL cleanup();
END;

CREATE TRIGGER audit_upd AFTER UPDATE ON dst FOR EACH ROW
BEGIN
  DECLARE k INT DEFAULT 0;
  IF NEW.id <> OLD.id THEN
    INSERT INTO log (id) VALUES (NEW.id);
  ELSE
    SET k = 1;
  END IF;
  WHILE k < 3 DO SET k = k + 1; END WHILE;
END;

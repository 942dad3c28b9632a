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

-- A labelled block ends the script: the splitter ends a routine at "END;" only.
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

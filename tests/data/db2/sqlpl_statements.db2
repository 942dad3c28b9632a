-- SQL PL statements in procedure bodies: assignments, calls, signals,
-- jumps, returns, cursors and statements kept as their words.
CREATE PROCEDURE set_and_call (IN p1 INTEGER, INOUT p2 VARCHAR(10), OUT p3 INTEGER)
LANGUAGE SQL
BEGIN
  DECLARE v INTEGER DEFAULT 0;
  SET v = p1 + 1, p3 = v * 2;
  SET INTEGRITY FOR t1 IMMEDIATE CHECKED;
  SET CURRENT REFRESH;
  CALL log_it;
  CALL log_it(p1 , 'done');
  MERGE INTO t1 USING t2 ON t1.k = t2.k
    WHEN MATCHED THEN UPDATE SET v = t2.v
    WHEN NOT MATCHED THEN INSERT (k, v) VALUES (t2.k, t2.v);
END@

CREATE PROCEDURE signals_and_jumps (IN p1 INTEGER)
LANGUAGE SQL
BEGIN
  DECLARE bad CONDITION FOR SQLSTATE '75001';
  IF p1 < 0 THEN
    SIGNAL SQLSTATE '75000' SET MESSAGE_TEXT = 'negative';
  END IF;
  IF p1 = 0 THEN
    SIGNAL bad SET MESSAGE_TEXT = 'zero';
  END IF;
  IF p1 > 100 THEN
    RESIGNAL SQLSTATE VALUE '75002';
  END IF;
  GOTO done;
  done: RETURN 0;
END@

CREATE PROCEDURE cursors (IN p1 INTEGER)
LANGUAGE SQL
BEGIN
  DECLARE qty INTEGER;
  DECLARE price INTEGER;
  DECLARE c1 CURSOR FOR SELECT q, p FROM items WHERE id = p1;
  OPEN c1;
  FETCH FROM c1 INTO qty, price;
  FETCH c1 INTO qty , price;
  CLOSE c1 WITH RELEASE;
  OPEN c1 USING p1;
  CLOSE c1;
  PREPARE s1 FROM v;
  EXECUTE s1 USING p1;
END@

CREATE PROCEDURE returns_query ()
LANGUAGE SQL
BEGIN
  RETURN SELECT a,
                b
         FROM t1;
END@

CALL set_and_call(1, 'x', 0)@
CONNECT TO sample@
REFRESH TABLE t1, t2@

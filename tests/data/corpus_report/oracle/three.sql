select a from t;
foo bar;
CREATE OR REPLACE PROCEDURE raise_sal (p_id NUMBER) IS
BEGIN
  UPDATE emp SET sal = sal * 1.1 WHERE id = p_id
  COMMIT;
  DELETE FROM emp WHERE;
END;

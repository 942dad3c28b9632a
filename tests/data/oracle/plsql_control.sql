-- Dynamic SQL, cursors, branches and handlers in PL/SQL units.
DECLARE
  v_sql VARCHAR2(200) := 'select a, b from t where id = :1';
  a NUMBER;
  b NUMBER;
  r NUMBER;
BEGIN
  EXECUTE IMMEDIATE 'truncate table t_log';
  EXECUTE IMMEDIATE v_sql INTO a, b USING IN 1;
  EXECUTE IMMEDIATE 'begin p(:1, :2, :3); end;' USING a, OUT b, IN OUT r;
  EXECUTE IMMEDIATE 'update t set a = 1 where id = :1 returning b into :2'
    USING 7 RETURNING INTO r;
  EXECUTE IMMEDIATE 'delete from t where id = 1 return a into :1' RETURN INTO a;
EXCEPTION
  WHEN no_data_found OR too_many_rows THEN
    a := 0;
    b := 0;
  WHEN OTHERS THEN
    RAISE;
END;
/
CREATE OR REPLACE FUNCTION rows_of (p_limit NUMBER) RETURN t_tab PIPELINED IS
  CURSOR c (p_id NUMBER) IS SELECT id, name FROM t WHERE id > p_id;
  rc SYS_REFCURSOR;
  r t%ROWTYPE;
  ids t_ids;
BEGIN
  OPEN c(0);
  <<fetching>>
  FETCH c INTO r;
  CLOSE c;
  OPEN c;
  FETCH c BULK COLLECT INTO ids;
  FETCH c BULK COLLECT INTO ids LIMIT p_limit;
  FETCH c BULK COLLECT INTO ids LIMIT 100;
  <<done>>
  CLOSE c;
  OPEN rc FOR SELECT id, name FROM t;
  OPEN rc FOR WITH q AS (SELECT 1 id FROM dual) SELECT id FROM q;
  OPEN rc FOR 'select id from t';
  OPEN rc FOR 'select id from t where id > :1 and id < :2' USING 1, p_limit;
  CLOSE rc;
  PIPE ROW (r);
  <<last_row>>
  PIPE ROW ( r );
  RETURN;
END rows_of;
/
BEGIN
  IF a > 0 THEN
    x := 1;
  END IF;
  IF a > 0 THEN
    x := 1;
  ELSE
    x := 0;
  END IF;
  IF a = 1 THEN
    x := 1;
  ELSIF a = 2 THEN
    x := 2;
    y := 2;
  ELSIF a = 3 THEN
    NULL;
  END IF;
  <<chk>>
  IF a = 1 THEN
    x := 1;
  ELSIF a = 2 THEN
    x := 2;
  ELSE
    BEGIN
      x := 0;
    END;
  END IF;
  IF CASE WHEN a > 0 THEN TRUE ELSE FALSE END THEN
    NULL;
  END IF;
  x := CASE a WHEN 1 THEN 'one' WHEN 2 THEN 'two' ELSE 'many' END;
  y := CASE WHEN a > 0 THEN 1 END;
  CASE
    WHEN a > 0 THEN x := 1;
    WHEN a < 0 THEN x := -1; y := 1;
    ELSE x := 0;
  END CASE;
  CASE a
    WHEN 1 THEN NULL;
  END CASE lbl;
  <<sel>>
  CASE a WHEN 1 THEN NULL; ELSE NULL; END CASE;
EXCEPTION
  WHEN OTHERS THEN
    NULL;
END;
/
EXECUTE IMMEDIATE 'drop table t_old';

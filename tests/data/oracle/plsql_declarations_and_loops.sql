-- Blocks with every kind of declaration and every loop form.
DECLARE
  v_count   NUMBER;
  v_total   NUMBER(10,2) NOT NULL := 0;
  v_name    VARCHAR2(30) DEFAULT 'none';
  c_max     CONSTANT PLS_INTEGER := 10;
  c_label   CONSTANT VARCHAR2(10) NOT NULL DEFAULT 'x';
  SUBTYPE money IS NUMBER(12,2) NOT NULL;
  SUBTYPE short_name IS VARCHAR2(10);
  e_busy    EXCEPTION;
  PRAGMA EXCEPTION_INIT(e_busy, -54);
  PRAGMA AUTONOMOUS_TRANSACTION;
  CURSOR c_all IS SELECT id, name FROM emp;
  CURSOR c_dept (p_dept NUMBER, p_kind IN VARCHAR2 := 'A') RETURN emp%ROWTYPE IS
    SELECT * FROM emp WHERE dept = p_dept AND kind = p_kind;
  CURSOR c_paren IS (SELECT 1 AS one FROM dual);
  TYPE t_ref IS REF CURSOR;
  TYPE t_emp_ref IS REF CURSOR RETURN emp%ROWTYPE;
  TYPE t_nums IS TABLE OF NUMBER;
  TYPE t_names IS TABLE OF VARCHAR2(30) NOT NULL INDEX BY VARCHAR2(30);
  TYPE t_ids AS TABLE OF NUMBER INDEX BY BINARY_INTEGER;
  TYPE t_list IS TABLE OF DATE INDEX BY PLS_INTEGER;
  TYPE t_arr IS VARRAY(10) OF VARCHAR2(30);
  TYPE t_days IS VARYING ARRAY(7) OF DATE NOT NULL;
  TYPE t_rec IS RECORD (id NUMBER NOT NULL := 0, name VARCHAR2(30), year DATE DEFAULT SYSDATE);
  v_ids     t_ids;
BEGIN
  LOOP
    v_count := v_count + 1;
    EXIT WHEN v_count > c_max;
  END LOOP;
  WHILE v_total < 100 LOOP
    v_total := v_total + 10;
  END LOOP;
  FOR i IN 1..c_max LOOP
    v_ids(i) := i;
  END LOOP;
  FOR i IN REVERSE 1..c_max LOOP
    NULL;
  END LOOP;
  FOR r IN (SELECT id FROM emp WHERE dept = 10) LOOP
    v_count := r.id;
  END LOOP;
  FOR r IN c_dept(10, 'B') LOOP
    NULL;
  END LOOP;
  FOR r IN c_all LOOP
    NULL;
  END LOOP;
  <<outer>>
  FOR r IN c_all LOOP
    NULL;
  END LOOP outer;
  FORALL i IN 1..c_max
    INSERT INTO t VALUES (v_ids(i));
  FORALL i IN INDICES OF v_ids SAVE EXCEPTIONS
    DELETE FROM t WHERE id = v_ids(i);
  FORALL i IN INDICES OF v_ids BETWEEN 2 AND 5
    UPDATE t SET n = 1 WHERE id = v_ids(i);
  FORALL i IN VALUES OF v_ids
    DELETE FROM t WHERE id = i;
END;
/
CREATE OR REPLACE TYPE num_list AS TABLE OF NUMBER;
/
CREATE TYPE day_list OID '19A57209ECB73F91E03400400B40BBE3' AS VARRAY(7) OF DATE;
/

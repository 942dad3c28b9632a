-- Procedures whose bodies hold every declaration, handler and compound form.

CREATE PROCEDURE sales.update_bonus (IN p_dept CHAR(3), INOUT p_total DECIMAL(9, 2), OUT p_rows INT)
  SPECIFIC update_bonus_1
  DYNAMIC RESULT SETS 1
  MODIFIES SQL DATA
  NOT DETERMINISTIC
  LANGUAGE SQL
main: BEGIN NOT ATOMIC
  DECLARE v_bonus, v_limit DECIMAL(9, 2) DEFAULT 0;
  DECLARE v_done INT DEFAULT 0;
  DECLARE SQLSTATE CHARACTER(5) DEFAULT '00000';
  DECLARE SQLCODE INT DEFAULT 0;
  DECLARE no_table CONDITION FOR SQLSTATE '42704';
  DECLARE dup_key CONDITION FOR SQLSTATE VALUE '23505';
  DECLARE s1, s2 STATEMENT;
  DECLARE c_emp CURSOR WITH HOLD WITH RETURN TO CALLER FOR
    SELECT empno, salary FROM employee WHERE workdept = p_dept ORDER BY empno;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_done = 1;
  DECLARE EXIT HANDLER FOR no_table, SQLSTATE '42501'
    BEGIN
      SET p_rows = -1;
      SIGNAL SQLSTATE '75001' SET MESSAGE_TEXT = 'missing table';
    END;
  DECLARE UNDO HANDLER FOR SQLEXCEPTION SET p_rows = -2;
  SELECT COUNT(*) INTO p_rows FROM employee WHERE workdept = p_dept;
  step1: UPDATE employee SET bonus = bonus * 1.1 WHERE workdept = p_dept;
  inner: BEGIN ATOMIC
    DECLARE v_sum DECIMAL(9, 2);
    SET v_sum = p_total + 1;
    SET p_total = v_sum;
  END inner;
  OPEN c_emp;
END main@

CREATE PROCEDURE sales.no_body ()
  LANGUAGE SQL
  CALLED ON NULL INPUT
  EXTERNAL NAME 'bonus!calc'
  PARAMETER STYLE SQL@

CREATE PROCEDURE sales.plain (IN p INT)
BEGIN
  DECLARE c_dept CURSOR FOR SELECT deptno FROM department;
  DECLARE EXIT HANDLER FOR SQLSTATE '01003', SQLSTATE VALUE '01004'
    SET p = 0;
  CALL sales.update_bonus('A00', 1, p);
  INSERT INTO audit (who) VALUES (p);
END@

DECLARE c_top CURSOR WITH RETURN TO CLIENT FOR SELECT deptno, deptname FROM department@

CREATE FUNCTION sales.bonus_of (p_empno CHAR(6))
  RETURNS DECIMAL(9, 2)
  LANGUAGE SQL
  READS SQL DATA
calc: BEGIN ATOMIC
  DECLARE v_bonus DECIMAL(9, 2) DEFAULT 0;
  DECLARE no_row CONDITION FOR SQLSTATE '02000';
  SET v_bonus = (SELECT bonus FROM employee WHERE empno = p_empno);
  RETURN v_bonus;
END calc@

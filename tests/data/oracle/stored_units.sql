-- Stored units of an order-entry schema: a package with its body, a trigger,
-- an object type with its body and a standalone function.
CREATE OR REPLACE PACKAGE order_api AUTHID DEFINER IS
  PROCEDURE place(p_customer IN NUMBER, p_total IN OUT NOCOPY NUMBER);
  FUNCTION open_count(p_customer NUMBER) RETURN PLS_INTEGER;
END order_api;
/

CREATE OR REPLACE PACKAGE BODY order_api AS
  PROCEDURE place(p_customer IN NUMBER, p_total IN OUT NOCOPY NUMBER) IS
  BEGIN
    INSERT INTO orders (customer_id, total) VALUES (p_customer, p_total);
    IF p_total < 0 THEN
      RAISE invalid_total;
    END IF;
  END place;

  FUNCTION open_count(p_customer NUMBER) RETURN PLS_INTEGER IS
  BEGIN
    RETURN open_count.p_customer;
  END open_count;
BEGIN
  NULL;
END order_api;
/

CREATE OR REPLACE TRIGGER orders_audit
  AFTER INSERT OR UPDATE OF total ON orders
  FOR EACH ROW
  WHEN (new.total > 1000)
BEGIN
  INSERT INTO order_audit (order_id, old_total, new_total) VALUES (:new.order_id, :old.total, :new.total);
END;
/

CREATE OR REPLACE TYPE money_t AS OBJECT (
  amount NUMBER,
  currency VARCHAR2(3),
  MEMBER FUNCTION in_euro RETURN NUMBER,
  MAP MEMBER FUNCTION sort_key RETURN NUMBER
) NOT FINAL;
/

CREATE OR REPLACE TYPE BODY money_t AS
  MEMBER FUNCTION in_euro RETURN NUMBER IS
  BEGIN
    RETURN amount;
  END;
  MAP MEMBER FUNCTION sort_key RETURN NUMBER IS
  BEGIN
    RETURN amount;
  END;
END;
/

CREATE OR REPLACE FUNCTION next_batch RETURN NUMBER IS
BEGIN
  <<again>>
  FOR i IN 1 .. 3 LOOP
    EXIT again WHEN i > 2;
  END LOOP;
  GOTO done;
  <<done>>
  RETURN 1;
END next_batch;
/

-- Orders with their customers and products: joins nested in parentheses.
SELECT DISTINCTROW TOP 10 PERCENT o.OrderID, c.[Company Name] AS Customer,
       p.ProductName, od.Quantity * od.UnitPrice AS Amount
FROM ((Orders AS o INNER JOIN Customers AS c ON o.CustomerID = c.CustomerID)
      INNER JOIN [Order Details] AS od ON o.OrderID = od.OrderID)
      LEFT OUTER JOIN Products p ON od.ProductID = p.ProductID
WHERE o.OrderDate BETWEEN #1/1/2003# AND #12/31/2003#
  AND c.Country IN ('UK', 'France')
ORDER BY o.OrderDate DESC, Amount;

/* Totals per customer with a condition on the group */
SELECT c.CustomerID, Count(*) AS Orders, Sum(od.Quantity) AS Items
FROM Customers c, Orders o, [Order Details] od
WHERE c.CustomerID = o.CustomerID AND o.OrderID = od.OrderID
GROUP BY c.CustomerID
HAVING Count(*) > 5;

SELECT ProductName, CASE WHEN UnitsInStock = 0 THEN 'out' ELSE 'in' END AS Stock
FROM Products
WHERE Discontinued IS NOT NULL AND ProductName LIKE 'C*' AND NOT CategoryID = 3;

SELECT a.Name FROM Employees a
WHERE a.Salary > ALL (SELECT b.Salary FROM Employees b WHERE b.Title = 'Clerk')
   OR EXISTS (SELECT 1 FROM Managers m WHERE m.ID = a.ID);

SELECT Region FROM Suppliers
UNION ALL
SELECT Region FROM Customers
UNION
SELECT ShipRegion FROM Orders
ORDER BY 1;

SELECT DISTINCT t.* FROM (SELECT CustomerID, Country FROM Customers) AS t;

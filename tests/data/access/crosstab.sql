-- Sales per region and year.
TRANSFORM Sum(Amount) AS Total
SELECT Region
FROM Sales
GROUP BY Region
PIVOT Yr;

TRANSFORM Count(o.OrderID)
SELECT c.Country, Count(*) AS AllOrders
FROM Orders AS o INNER JOIN Customers AS c ON o.CustomerID = c.CustomerID
GROUP BY c.Country
ORDER BY c.Country
PIVOT Format(o.OrderDate, 'mmm') IN ('Jan', 'Feb', 'Mar');

PARAMETERS [Start Date] DateTime, [End Date] DateTime;
SELECT OrderID, OrderDate FROM Orders
WHERE OrderDate BETWEEN [Start Date] AND [End Date];

PARAMETERS n Long;
SELECT TOP 5 ProductName FROM Products WHERE CategoryID = n;

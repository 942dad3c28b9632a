-- Tables and indexes.
CREATE TABLE Parts (
  PartID COUNTER CONSTRAINT pkParts PRIMARY KEY,
  Name TEXT NOT NULL,
  Price CURRENCY,
  Weight DOUBLE,
  Code VARCHAR(10) UNIQUE,
  Added DATETIME,
  SupplierID LONG REFERENCES Suppliers (SupplierID)
);

CREATE TABLE PartCopy (PartID, Name) AS SELECT PartID, Name FROM Parts;

CREATE UNIQUE INDEX ixPartCode ON Parts (Code ASC, Name DESC);

CREATE TABLE Stock (PartID LONG, Qty INTEGER, CONSTRAINT fkPart FOREIGN KEY (PartID) REFERENCES Parts (PartID));

INSERT INTO Parts (Name, Price) VALUES ('Bolt', 0.25);

INSERT INTO PartCopy SELECT PartID, Name FROM Parts WHERE Price > 1;

UPDATE Parts INNER JOIN Stock ON Parts.PartID = Stock.PartID SET Price = Price * 1.1 WHERE Qty < 10;

DELETE * FROM Stock WHERE Qty = 0;

DELETE FROM PartCopy;

DROP INDEX ixPartCode;

DROP TABLE PartCopy;

-- The hourly ceilings are counted in the server's memory instead: a database look-up for every claim cost too much.
DROP TABLE earnings_by_minute;

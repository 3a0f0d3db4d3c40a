// The arena's daily reward, by the last rank of each band.
local band(rank, popularity, money, diamond) = { Rank: rank, Popularity: popularity, Money: money, Diamond: diamond };

[
  band(1, 1000, 100000, 300),
  band(2, 900, 90000, 250),
  band(3, 800, 80000, 200),
  band(10, 700, 60000, 150),
  band(20, 600, 50000, 120),
  band(50, 500, 40000, 100),
  band(100, 400, 30000, 80),
  band(200, 320, 24000, 60),
  band(500, 250, 18000, 45),
  band(1000, 200, 14000, 30),
  band(5000, 150, 10000, 20),
  band(50000, 100, 5000, 10),
]

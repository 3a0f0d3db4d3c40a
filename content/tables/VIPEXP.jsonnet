// The recharge totals, in yuan, of VIP levels 1 to 15.
[6, 30, 60, 100, 200, 300, 500, 1000, 2000, 3000, 5000, 8000, 12000, 20000, 30000]

// What the family's lists share: the columns of a family's row and of a member's row.
local ui = import 'kit.libsonnet';

{
  // Rank, name, a value and the level badge; they line up under the leaderboard's titles.
  familyColumns(rank, name, value, level):: ui.row([
    ui.stack([rank], width=128),
    ui.stack([name], width='fill'),
    ui.stack([value], width=72),
    ui.stack([level], width=136),
  ], gap=0, width=520),

  memberColumns(name, right, level, donate):: ui.row([
    ui.stack([name], width='fill'),
    ui.stack([right], width=88),
    ui.stack([level], width=88),
    ui.stack([donate], width=112),
  ], gap=0, width=500, padding=[0, 8]),
}

local maps = import 'maps.libsonnet';
local rows = import 'rows.libsonnet';

local ids = [map.id for map in maps.world];
local nextMap = { [std.toString(ids[index - 1])]: ids[index] for index in std.range(1, std.length(ids) - 1) };

rows.byId(maps.world + maps.family, function(map) {
  MAPID: map.id,
  MAPNAME: map.name,
  MAPISLANDNAME: map.island.name,
  MAPISLANDICON: map.island.icon,
  UNLOCKMAP: map.unlockMark,
  UNFIGHTTAG: map.bossMark,
  // The map that beating the boss opens; 0 for none.
  NEXTMAP: std.get(nextMap, std.toString(map.id), 0),
  MINLEVEL: map.minLevel,
  MAXLEVEL: map.maxLevel,
  MINMOBCOUNT: if map.minLevel < 35 then 1 else 2,
  MAXMOBCOUNT: if map.minLevel < 4 then 1 else if map.minLevel < 15 then 2 else 3,
  // Seconds that one fight takes.
  MAXTIME: 7 + 3 * self.MAXMOBCOUNT,
  // The server derives the strength of the boss and the beasts from this, which makes it true.
  RECOMMENDEDPOWER: 10 * std.floor((45 + 70 * map.maxLevel + 0.35 * map.maxLevel * map.maxLevel) / 10),
  PETS: [{ QZID: id } for id in map.pets],
  [if map.bossName != null then 'BOSS']: { NAME: map.bossName, QZID: map.bossPet },
})

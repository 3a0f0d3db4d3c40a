// The maps. Beating a world map's boss earns its boss mark and opens the next map of the list.
local creatures = import '../creatures.libsonnet';

// An island's mark is also that of its first map.
local kIslands = [
  { name: '南岛', icon: 'map_south.png', mark: 45001 },
  { name: '北岛', icon: 'map_north.png', mark: 45006 },
  { name: '吉鲁岛', icon: 'map_jilu.png', mark: 45009 },
  { name: '精灵洞穴', icon: 'map_cave.png', mark: 45013 },
  { name: '波拉岛', icon: 'map_bola.png', mark: 45018 },
  { name: '天空岛', icon: 'map_sky.png', mark: 45022 },
  { name: '伊甸园', icon: 'map_eden.png', mark: 45208 },
];
local kMapsPerIsland = 3;
local kFirstMap = 1001;

local map(id, name, levels, boss) = {
  id: id,
  name: name,
  minLevel: levels[0],
  maxLevel: levels[1],
  bossName: boss,
  // The pet whose figure the boss has.
  bossPet: self.pets[std.length(self.pets) - 1],
  bossMark: 45000 + id,
};

// The maps of an island share out its handbook pets, weakest first.
local journey(id, name, levels, boss) = map(id, name, levels, boss) {
  local island = std.floor((id - kFirstMap) / kMapsPerIsland),
  local place = (id - kFirstMap) % kMapsPerIsland,
  local natives = [creature.id for creature in creatures if creature.island == island + 1],
  local share(index) = std.ceil(index * std.length(natives) / kMapsPerIsland),
  island: kIslands[island],
  unlockMark: self.island.mark + place,
  pets: natives[share(place):share(place + 1)],
};

// Closed below level 120, and home to rare pets.
local secret(id, name, levels, boss, island, pets) = map(id, name, levels, boss) {
  island: kIslands[island - 1],
  unlockMark: 45300 + id % 100,
  bossMark: 46100 + id % 100,
  pets: pets,
};

// A family's welfare map is on no island and has no boss, so the mark that every role owns serves for both.
local welfare(id, name, levels, scenery, pets) = map(id, name, levels, null) {
  island: kIslands[scenery - 1] { name: '家族领地' },
  unlockMark: kIslands[0].mark,
  bossMark: kIslands[0].mark,
  pets: pets,
};

{
  world: [
    journey(1001, '椰风海岸', [1, 3], '铁钳蟹王'),
    journey(1002, '青草平原', [4, 8], '刺球大王'),
    journey(1003, '花蜜山谷', [9, 14], '椰林猴王'),
    journey(1004, '浮冰海湾', [15, 20], '大坝工头'),
    journey(1005, '雾凇松林', [21, 27], '松林鹿王'),
    journey(1006, '极光雪原', [28, 34], '猛犸长老'),
    journey(1007, '赤岩火山', [35, 41], '毒尾蝎后'),
    journey(1008, '流沙绿洲', [42, 49], '巨颚鳄王'),
    journey(1009, '巨木雨林', [50, 57], '雨林虎王'),
    journey(1010, '回音石廊', [58, 65], '金砂巨龙'),
    journey(1011, '水晶大厅', [66, 73], '暴走风灵'),
    journey(1012, '幽光深渊', [74, 81], '深渊幽魂'),
    journey(1013, '珊瑚浅滩', [82, 90], '红霞鹤仙'),
    journey(1014, '沉船海湾', [91, 100], '海湾霸主'),
    journey(1015, '怒涛海沟', [101, 110], '吞舟巨鲸'),
    journey(1016, '云端花田', [111, 115], '天鹅女王'),
    journey(1017, '天马牧场', [116, 120], '逐日天马'),
    journey(1018, '雷霆之巅', [121, 125], '行雨龙君'),
    journey(1019, '精灵废墟', [126, 130], '黑蛙王') { bossPet: 20202 },
    journey(1020, '禁果之园', [131, 135], '守园圣象'),
    journey(1021, '创世神殿', [136, 140], '创世龙神'),
    secret(2001, '星落秘境', [125, 130], '暗夜豹王', 6, std.range(20096, 20100)),
    secret(2002, '风暴鹰巢', [130, 135], '暮影鹰王', 6, std.range(20106, 20110)),
    secret(2003, '远古龙谷', [135, 140], '紫雷暴君', 7, std.range(20101, 20105)),
    secret(2004, '星宫天门', [138, 140], '镇门神虎', 7, [20196, 20197, 20199, 20200]),
  ],
  family: [
    welfare(2101, '家族猎场', [20, 25], 3, [20027, 20029, 20032, 20033]),
    welfare(2102, '家族牧场', [10, 15], 1, [20008, 20010, 20014, 20020]),
    welfare(2103, '家族矿洞', [15, 20], 4, [20009, 20019, 20028, 20040]),
  ],
}

// A late-game role that every gated screen is open to.
local maps = import '../tables/maps.libsonnet';
local pets = import '../tables/pets.libsonnet';

local kFrontierMap = 1018;
local kTeamSize = 5;

// Few enough kinds that the handbook keeps some gaps.
local wildPets = [pet.id for pet in pets if pet.home != 0][:75];
local stock(ids, count) = [[id, count] for id in ids];

{
  name: '逐风旅人',
  // The server runs every event all week.
  events: 'all',
  // Stored fields of the role; see src/server/model/role_fields.h.
  fields: {
    roleImageId: 900,
    level: 140,
    reincarnation: 1,
    reinmark: 1,
    inherited: { vit: 30, str: 30, sta: 30, spd: 30 },
    npof: 10,
    skillpoints: 45,
    basevit: 150,
    basestr: 300,
    basesta: 100,
    basespd: 150,
    vip: 8,
    recharge: 1000,
    firstcharge: 3,
    firstgift: 1,
    // Spent this week: of the spending tiers some are due and some out of reach.
    dcoincast: 40000,
    vipgift: 8,
    dcoin: 50000,
    scoin: 8000000,
    smelt: 20000,
    honor: 12000,
    lukval: 3200,
    bagslots: 60,
    petslots: 50,
    map: 1015,
    winrate: 100,
    bossgift: 30 - (kFrontierMap - 1001),
    activity: 'exriding',
    fid: '1',
    familyName: '星火部落',
    skills: [[50001 + index, 1 + index % 6] for index in std.range(0, 11)],
    items:
      stock([30200], 20000)  // Fire seeds.
      + stock([30001, 30202, 30210, 30301, 30302, 30307, 30313], 500)  // Materials and points.
      + stock([30003, 30004, 30006, 30007, 30317, 30320, 30321, 30322], 120)  // Skill and suit stones.
      + stock(std.range(30171, 30179), 60)  // Meat and magatama.
      + stock([30005, 30201, 30203, 30204, 30205, 30209, 30211, 30308, 30309], 30)  // Charms and tickets.
      + stock([30303, 30304, 30305, 30306, 30310, 30311, 30312], 12)  // Eggs and packs.
      + stock([30314, 30315, 30316, 30318, 30319, 30323, 30324], 10)  // Things to exchange.
      + stock([31041], 1),  // A riding permit.
  },
  marks: [map.unlockMark for map in maps.world if map.id <= kFrontierMap]
         + [map.bossMark for map in maps.world if map.id < kFrontierMap],
  // Half a dark suit, a holy piece and three plain ones: every step of a suit upgrade can be tried.
  worn: { qualities: [4, 5], strengthlevel: 6, suits: [3, 0, 3, 3, 3, 1, 0, 0] },
  // The first fighting pet is a wolf, and the second calls down fire.
  team: { fight1: 20216, fight2: 20089, arena1: 20077, arena2: 20064, ride: 20073 },
  // A few places stay free, so that hunts, draws and the forge can be tried at once.
  bagPieces: self.fields.bagslots - 4,
  idlePetCount:: self.fields.petslots - kTeamSize - 10,
  // The special pet, and then kinds from all over the world.
  idlePets: [20125] + [wildPets[index * 7 % std.length(wildPets)] for index in std.range(2, self.idlePetCount)],
}

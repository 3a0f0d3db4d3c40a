// The creatures with what the rules add to them: type, home, riding right and skills.
local creatures = import '../creatures.libsonnet';
local maps = import 'maps.libsonnet';
local skills = import 'skills.libsonnet';

// A pet's type follows its strongest element: 1 attack, 2 defence, 3 life, 4 agility, and 5 for an even mix.
local kElementsByType = ['fire', 'earth', 'water', 'wind'];
local kBalancedType = 5;

// The growth values of the grades D, C, B, A and S, at which a pet's five skills open.
local kGrades = [0, 21, 210, 2100, 21000];
local kWolfSkill = 50036;
local kFireStormSkill = 50037;

// Events give these permits away by id. Every other permit's id follows from its pet's.
local kEventPermits = { '20198': 30402, '20212': 30405, '20217': 30406, '20131': 30407, '20220': 30408, '20224': 30409 };
// Thirty pets of one of these kinds can be traded for their permit, so they need one however common they are.
local kTradedForPermits = std.range(20041, 20050);

local homes = { [std.toString(id)]: map.id for map in maps.world for id in map.pets };

local typeOf(creature) =
  local strongest = [index + 1 for index in std.range(0, 3) if creature[kElementsByType[index]] > 5];
  if strongest == [] then kBalancedType else strongest[0];

local skillsOf(pet) =
  local usual = skills.byPetType[pet.type - 1];
  local best =
    if pet.species == 'wolf' then kWolfSkill
    else if pet.stars == 5 && pet.fire >= 5 then kFireStormSkill
    else usual[4];
  local five = usual[:4] + [best];
  { [std.toString(five[grade])]: kGrades[grade] for grade in std.range(0, 4) };

[
  creature {
    local number = creature.id - 20000,
    type: typeOf(creature),
    home: std.get(homes, std.toString(creature.id), 0),
    skills: skillsOf(self),
    needsPermit: creature.rideable && (creature.stars > 3 || std.member(kTradedForPermits, creature.id)),
    permit: std.get(kEventPermits, std.toString(creature.id), 31000 + number),
    ridingTag:
      if self.needsPermit then 47000 + number
      else if !creature.rideable then 0
      else if creature.stars < 3 then 45041
      else 45044,
  }
  for creature in creatures
]

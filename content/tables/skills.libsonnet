// The pets' skills. A skill aims at 'enemy', 'enemies', 'self' or 'allies', and has one or two effects.
local kEarthStone = 30003;
local kWaterStone = 30004;
local kWindStone = 30006;

// An effect's percentage is `first` at level 1 and grows by `step`. Its `stat` says what the percentage is of:
//   damage  the caster's attack, dealt to the target     drain  that damage, which heals the caster
//   heal    the target's full life, given back           att, def, dex  raised, or lowered for an enemy
// The name follows the target's in the battle log.
local effect(stat, name, first, step) = { stat: stat, name: name, num: [first + step * level for level in std.range(0, 9)] };
local damage(first, step, name='受到伤害') = effect('damage', name, first, step);

local skill(id, name, target, sound, info, effects, rounds=1) = {
  id: id,
  name: name,
  target: target,
  sound: sound,
  info: info,
  effects: effects,
  rounds: rounds,
  buff: target == 'self' || target == 'allies',
  icon: 'Skill_%d.png' % id,
  lettering: 'SkillName_%d.png' % id,
  local stones = [kEarthStone, kWaterStone, kWindStone],
  lowCost: stones[id % 3],
  highCost: stones[(id + 1) % 3],
};

{
  all: [
    skill(50001, '猛击', 'enemy', 1, '全力一击，对一个敌人造成num的伤害。', [damage(130, 8)]),
    skill(50002, '猛虎扑', 'enemy', 1, '如猛虎般扑出，对一个敌人造成num的伤害。', [damage(150, 10)]),
    skill(50003, '激流', 'enemy', 3, '用激流冲击一个敌人，造成num的伤害，并使其攻击降低num，持续2回合。', [damage(110, 6), effect('att', '攻击降低', 10, 2)], 2),
    skill(50004, '风刃', 'enemies', 4, '掀起锋利的旋风，对所有敌人造成num的伤害。', [damage(55, 4)]),
    skill(50005, '落石', 'enemy', 1, '砸下巨石，对一个敌人造成num的伤害，并使其敏捷降低num，持续2回合。', [damage(115, 6), effect('dex', '敏捷降低', 15, 2)], 2),
    skill(50006, '破甲', 'enemy', 1, '击碎一个敌人的护甲，造成num的伤害，并使其防御降低num，持续3回合。', [damage(100, 5), effect('def', '防御降低', 15, 3)], 3),
    skill(50007, '战吼', 'allies', 5, '一声怒吼，使我方全体攻击提升num，持续3回合。', [effect('att', '攻击提升', 15, 3)], 3),
    skill(50008, '岩石护甲', 'allies', 5, '唤来岩石护体，使我方全体防御提升num，持续3回合。', [effect('def', '防御提升', 20, 4)], 3),
    skill(50009, '治愈之泉', 'allies', 6, '引来清泉，使我方全体恢复num的生命。', [effect('heal', '恢复生命', 10, 2)]),
    skill(50010, '嗜血', 'enemy', 1, '撕咬一个敌人，造成num的伤害，并把伤害的num化为自己的生命。', [damage(110, 6, '造成伤害'), effect('drain', '吸取生命', 30, 3)]),
    skill(50011, '灵魂汲取', 'enemy', 6, '汲取一个敌人的灵魂，造成num的伤害，并把伤害的num化为自己的生命。', [damage(150, 9, '造成伤害'), effect('drain', '吸取生命', 50, 5)]),
    skill(50012, '疾风步', 'allies', 4, '乘风而行，使我方全体敏捷提升num，持续3回合。', [effect('dex', '敏捷提升', 20, 4)], 3),
    skill(50013, '雷霆一击', 'enemy', 2, '引下一道天雷，对一个敌人造成num的伤害。', [damage(200, 15)]),
    skill(50014, '地动山摇', 'enemies', 1, '撼动大地，对所有敌人造成num的伤害，并使其防御降低num，持续2回合。', [damage(75, 5), effect('def', '防御降低', 10, 2)], 2),
    skill(50036, '狼王变身', 'self', 5, '唤醒远古狼王之力，攻击提升num，防御提升num，持续3回合。', [effect('att', '攻击提升', 50, 8), effect('def', '防御提升', 30, 5)], 3),
    skill(50037, '焚天烈焰', 'enemies', 2, '降下漫天火雨，对所有敌人造成num的伤害。', [damage(100, 8, '造成伤害')]),
  ],

  /// The five skills of pet types 1 to 5, from the one that every pet can learn to the one that needs grade S.
  byPetType: [
    [50001, 50002, 50007, 50010, 50013],
    [50001, 50005, 50008, 50006, 50014],
    [50001, 50003, 50009, 50010, 50011],
    [50001, 50004, 50012, 50006, 50013],
    [50001, 50006, 50007, 50009, 50011],
  ],
}

// What each guardian fairy grants: `step` percent of `stat` for each family level, for which "nums" stands.
local privilege(id, name, info, stat, step) =
  { guard: id, name: name, info: info, image: 'FamilyPrivilege_%d.png' % id, stat: stat, step: step };

{
  bright: [
    privilege(1, '圣光庇护', '受到的伤害降低nums', 'exdr', 1),
    privilege(2, '晨曦祝福', '战斗中的生命恢复提升nums', 'rec', 0.5),
  ],
  dark: [
    privilege(3, '暗影之力', '造成的伤害提升nums', 'exad', 1),
    privilege(4, '血月契约', '吸血提升nums', 'vam', 0.5),
  ],
}

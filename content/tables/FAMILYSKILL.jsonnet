// Each level of a family skill raises the members' `stat` by `step` percent, for which "nums" stands.
local skill(id, name, info, stat, step) =
  { skill: id, name: name, info: info, image: 'FamilySkill_%d.png' % id, stat: stat, step: step };

{
  survival: [
    skill(1, '勤学', '战斗获得的经验提升nums', 'exexp', 2),
    skill(2, '聚财', '战斗获得的石币提升nums', 'exic', 2),
    skill(3, '好运', '幸运提升nums', 'luk', 1),
    skill(4, '休养', '战斗中的生命恢复提升nums', 'rec', 0.5),
  ],
  battle: [
    skill(5, '强攻', '攻击力提升nums', 'att', 1),
    skill(6, '铁壁', '防御力提升nums', 'def', 1),
    skill(7, '健体', '生命值提升nums', 'hp', 1),
    skill(8, '迅捷', '敏捷力提升nums', 'dex', 1),
  ],
}

// What the pet layouts share. The names are those that app/ui/pet_display.h fills.
local ui = import 'kit.libsonnet';

{
  ranch: ui.pin('top', ui.image(null, 'pets/ranch.png', 640, 1386)),

  attributes: [
    { key: 'Hp', caption: '生命' },
    { key: 'Att', caption: '攻击' },
    { key: 'Def', caption: '防御' },
    { key: 'Dex', caption: '敏捷' },
  ],

  grade(attribute, size):: ui.image('Pet_Eva_' + attribute.key, 'Grade_D.png', size),

  element(number, size=30):: ui.row([
    ui.image('Pet_Element_Icon_' + number, 'Element_npoe.png', size),
    ui.label('Pet_Element_' + number, size=22, width=28),
  ], gap=4),

  skills(size, gap)::
    ui.row([ui.image('Pet_Skill_' + number, 'ICON_NoSkill.png', size) for number in [1, 2, 3]], gap),

  stars(size):: ui.row([ui.image('Pet_Star_' + number, 'pets_015.png', size) for number in std.range(1, 5)], gap=2),

  weakMark: ui.image('Pet_Weak', 'pets/weak.png', 64, 30) + ui.hidden,
}

// Every kind of equipment in every material. The id of a piece is 10000 + 100 x its kind + its material.
local kind(number, shape, position, names, attack='normal') =
  { number: number, shape: shape, position: position, names: names, attack: attack };

// The three names are those of a plain, a fine and a grand piece.
local kKinds = [
  kind(1, 'shield', 1, ['圆盾', '战盾', '神盾']),
  kind(2, 'sword', 2, ['短剑', '长剑', '圣剑']),
  kind(3, 'axe', 2, ['手斧', '战斧', '巨斧']),
  kind(4, 'bow', 2, ['猎弓', '长弓', '神弓'], 'bow'),
  kind(5, 'boomerang', 2, ['回力镖', '回旋刃', '飞翼镖'], 'boomerang'),
  kind(6, 'helmet', 3, ['圆盔', '角盔', '战冠']),
  kind(7, 'armour', 4, ['胸甲', '铠甲', '神铠']),
  kind(8, 'boots', 5, ['短靴', '战靴', '飞靴']),
  kind(9, 'ring', 6, ['指环', '戒指', '灵戒']),
  kind(10, 'necklace', 7, ['挂坠', '项链', '灵坠']),
  kind(11, 'charm', 8, ['护符', '灵符', '神符']),
];

// `grade` is 0 for plain, 1 for fine and 2 for grand pieces. The colours are in art/icons/equipment.jsonnet.
local material(number, key, name, level, grade, suit=0) =
  { number: number, key: key, name: name, level: level, grade: grade, suit: suit };

local kMaterials = [
  material(1, 'wood', '硬木', 1, 0),
  material(2, 'stone', '燧石', 10, 0),
  material(3, 'bone', '兽骨', 20, 0),
  material(4, 'bronze', '青铜', 30, 0),
  material(5, 'iron', '精铁', 40, 0),
  material(6, 'jade', '翡翠', 50, 1),
  material(7, 'silver', '白银', 60, 1),
  material(8, 'amethyst', '紫晶', 70, 1),
  material(9, 'gold', '黄金', 80, 1),
  material(10, 'coral', '珊瑚', 90, 1),
  material(11, 'ice', '寒冰', 100, 2),
  material(12, 'lava', '熔岩', 110, 2),
  material(13, 'thunder', '雷霆', 120, 2),
  material(14, 'dragon', '龙鳞', 130, 2),
  material(15, 'star', '星辰', 140, 2),
  material(21, 'holy', '神圣', 140, 2, suit=1),
  material(22, 'bright', '光明', 140, 2, suit=2),
  material(23, 'dark', '黑暗', 140, 2, suit=3),
];

[
  {
    id: 10000 + 100 * kind.number + material.number,
    name: material.name + kind.names[material.grade],
    icon: self.id + '.png',
    kind: kind,
    material: material,
  }
  for kind in kKinds
  for material in kMaterials
]

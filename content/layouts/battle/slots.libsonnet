// The fighters' slots. A lone monster, or a boss, stands in the middle of the field with the others behind it.

local ui = import 'kit.libsonnet';

// Where the battle screen shows the flash of a blow, from a slot's lower left corner. The figure is centred there.
local hurtAt = { own: [200, 75], monster: [0, 120], rival: [-20, 75] };
local barWidth = 164;

// The figure's box is `size` high and stands on (x, y). Damage texts rise along its edge, `textsAt` in front of the
// figure, which is chosen so that they keep clear of the neighbours' bars.
local slot(name, kind, x, y, size, textsAt, tags) =
  local centre = hurtAt[kind][0];
  local left = centre - barWidth / 2;
  local tagged(index) = ui.tag(tags[index]);
  local icon(part, index, iconSize, dx, dy) =
    ui.centerAt(centre + dx, size + dy, ui.image(name + part, null, iconSize) + tagged(index) + ui.hidden);
  local outward = if kind == 'own' then -1 else 1;
  ui.at(x - centre, y - size, ui.stack([
    ui.at(centre - textsAt, 0, ui.area(name + '_Figure', 2 * textsAt, size) + tagged(0)),
    ui.at(left, size, ui.bar(name + '_Hp', if kind == 'own' then 'green' else 'red', barWidth, 24, tag=tags[1])),
    ui.centerAt(centre, size + 12, ui.label(name + '_Hp_zebtxwd', style='small', width=barWidth, align='center') + tagged(2)),
    ui.at(left, size + 24, ui.image(name + '_Plate', 'battle/name_plate.png', barWidth, 26)),
    ui.centerAt(centre + 21, size + 37, ui.label(name + '_Name_zebtxwd', style='small', width=120, align='center') + tagged(3)),
    ui.centerAt(left + 21, size + 37, ui.label(name + '_Level_zebtxwd', style='small', width=40, align='center') + tagged(4)),
    icon('_Element_1', 6, 28, outward * 68, -15),
    icon('_Element_2', 7, 28, outward * 68, -43),
    icon('_Buff', 8, 33, -outward * 66, -18),
    icon('_Skill', 9, 33, -outward * 66, -53),
  ], name='Panel_' + name, width=std.max(centre, 0) + size / 2, height=hurtAt[kind][1] + std.floor(size * 0.6)) + tagged(5) + ui.hidden, keep='center');

// The tags are those of the figure's box, the hp bar, the hp, the name, the level, the slot itself and its four icons.
[
  slot('Player', 'own', 112, 254, 160, 80, [11916, 778, 783, 781, 786, 342, 70690, 70689, 88608, 88610]),
  slot('Pet', 'own', 176, 468, 160, 80, [11917, 797, 799, 798, 800, 794, 70680, 70682, 88613, 88614]),
  slot('Monster_0', 'monster', 386, 358, 184, 76, [11918, 825, 827, 826, 828, 822, 70686, 70685, 88617, 88618]),
  slot('Monster_1', 'monster', 554, 236, 152, 56, [11919, 853, 855, 854, 856, 850, 70694, 70693, 88621, 88622]),
  slot('Monster_2', 'monster', 554, 468, 152, 24, [11920, 867, 869, 868, 870, 864, 70698, 70697, 88625, 88626]),
  slot('Rival', 'rival', 528, 254, 160, 80, [18529, 18525, 18527, 18526, 18528, 18523, 70702, 70701, 88629, 88630]),
  slot('RivalPet', 'rival', 464, 468, 160, 80, [18536, 18532, 18534, 18533, 18535, 18530, 70707, 70708, 88633, 88634]),
]

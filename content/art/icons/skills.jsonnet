// The pictures of pet skills, family skills, guard privileges and pet types.
local svg = import 'art/svg.libsonnet';
local icon = import 'icon.libsonnet';

local shades = icon.shades;
local kFolder = 'VAXO_ALL/UI_RE/';

local emblem(colour, glyph) = { colour: colour, glyph: glyph };

local kPetSkills = {
  '50001': emblem(shades.orange, '👊'),
  '50002': emblem(shades.red, '🐯'),
  '50003': emblem(shades.blue, '🌊'),
  '50004': emblem(shades.teal, '🌪️'),
  '50005': emblem(shades.brown, '🪨'),
  '50006': emblem(shades.violet, '🔨'),
  '50007': emblem(shades.red, '🦁'),
  '50008': emblem(shades.green, '🛡️'),
  '50009': emblem(shades.teal, '⛲'),
  '50010': emblem(shades.pink, '🩸'),
  '50011': emblem(shades.violet, '👻'),
  '50012': emblem(shades.green, '💨'),
  '50013': emblem(shades.blue, '⚡'),
  '50014': emblem(shades.gold, '🌋'),
  '50036': emblem(shades.violet, '🐺'),
  '50037': emblem(shades.night, '🔥'),
};

// These three lists are in the order of their ids, from 1.
local kFamilySkills = [
  emblem(shades.blue, '📖'),
  emblem(shades.orange, '💰'),
  emblem(shades.gold, '🍀'),
  emblem(shades.teal, '🍵'),
  emblem(shades.red, '⚔️'),
  emblem(shades.violet, '🛡️'),
  emblem(shades.green, '💪'),
  emblem(shades.teal, '🪶'),
];
local kPrivileges = [emblem(shades.blue, '😇'), emblem(shades.teal, '☀️'), emblem(shades.night, '🗡️'), emblem(shades.red, '🌙')];
local kPetTypes = [
  emblem(shades.red, '攻'),
  emblem(shades.green, '防'),
  emblem(shades.blue, '血'),
  emblem(shades.orange, '敏'),
  emblem(shades.violet, '衡'),
];

local tile(look) = icon.picture(icon.tile(look.colour, icon.emoji(look.glyph, 62)));
local medal(look) = icon.picture(icon.medal(look.colour, icon.emoji(look.glyph, 50)));
local typeBadge(look) = svg.document(40, 40, [icon.ball(20, 20, 18, look.colour), svg.text(look.glyph, 20, 20, 22)]);

// The room below the letters is for the damage text that follows them up.
local lettering(name, colour) =
  local width = 32 * std.length(name) + 24;
  svg.document(width, 80, [
    svg.gradient('letters', [[0.3, '#ffffff'], [1, colour[0]]]),
    svg.group(svg.text(name, width / 2 + 4, 22, 32, 'url(#letters)'), { transform: 'skewX(-10)' }),
  ]);

local numbered(prefix, looks, draw) =
  { [kFolder + prefix + id + '.png']: draw(looks[id - 1]) for id in std.range(1, std.length(looks)) };

local skills = (import 'tables/skills.libsonnet').all;

{ [kFolder + skill.icon]: tile(kPetSkills[std.toString(skill.id)]) for skill in skills }
+ { [kFolder + skill.lettering]: lettering(skill.name, kPetSkills[std.toString(skill.id)].colour) for skill in skills }
+ numbered('FamilySkill_', kFamilySkills, tile)
+ numbered('FamilyPrivilege_', kPrivileges, medal)
+ numbered('PetType_', kPetTypes, typeBadge)

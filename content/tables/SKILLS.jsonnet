local rows = import 'rows.libsonnet';

local kPictures = 'VAXO_ALL/UI_RE/';

rows.byId((import 'skills.libsonnet').all, function(skill) {
  QZID: skill.id,
  NAME: skill.name,
  INFO: skill.info,
  ICONIMAGE: kPictures + skill.icon,
  STRIMAGE: kPictures + skill.lettering,
  TARGET: skill.target,
  LEVELUP: skill.effects,
  BUFF: skill.buff,
  DURATION: skill.rounds,
  SOUNDTYPE: skill.sound,
  // The skin of the figure that the caster turns into, if it does.
  SKININDEX: 0,
  CASTLOW: skill.lowCost,
  CASTHIGH: skill.highCost,
  // The skill dialog shows doubled costs for odd ids, and this makes them true.
  MULTIPLE: if skill.id % 2 == 1 then 2 else 1,
})

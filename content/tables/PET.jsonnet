local rows = import 'rows.libsonnet';

rows.byId(import 'pets.libsonnet', function(pet) {
  QZID: pet.id,
  NAME: pet.name,
  INTRO: pet.intro,
  PETTYPE: pet.type,
  PETSTAR: pet.stars,
  NPOE: pet.earth,
  NPOO: pet.water,
  NPOF: pet.fire,
  NPOW: pet.wind,
  ATTSOUND: pet.attackSound,
  PETMAP: pet.home,
  RIDINGTAG: pet.ridingTag,
  SKILLS: pet.skills,
})

// Which armature and skin show each pet, mount and role look. Pets of one species share an armature.
local creatures = import '../creatures.libsonnet';

local byId = { [std.toString(creature.id)]: creature for creature in creatures };
local capitalised(word) = std.char(std.codepoint(word[0]) - 32) + std.substr(word, 1, std.length(word));

{
  /// The light king, whom the story shows as a riding figure although nobody can ride him.
  lightKing:: 20112,

  /// The species that some template has.
  species:: std.objectFields(std.foldl(function(seen, creature) seen { [creature.species]: true }, creatures, {})),

  /// The creatures of a species in the order of their skins.
  skins(species):: [creature for creature in creatures if creature.species == species],

  petArmature(species):: 'Pet_' + capitalised(species),
  ridingArmature(species):: 'Ride_' + capitalised(species),

  /// The ANIMATIONFOLDER and SKININDEX of a pet template.
  pet(id)::
    local species = byId[std.toString(id)].species;
    {
      folder: $.petArmature(species),
      skin: std.find(std.toString(id), [std.toString(creature.id) for creature in $.skins(species)])[0],
    },

  /// The RIDDING_PET_SKIN row of one of `ridingIds`.
  riding(id):: { path: $.ridingArmature(byId[std.toString(id)].species), index: $.pet(id).skin },

  /// Every template that has a riding figure.
  ridingIds:: [creature.id for creature in creatures if creature.rideable] + [$.lightKing],

  /// The PLAYER_ANIMATION rows. Each look poses on a mount of its own while a role is created.
  roles:
    local look(id, mount) = { normal: 'Role_' + id, ride: $.riding(mount).path, index: $.riding(mount).index };
    { '900': look(900, 20039), '901': look(901, 20131), '902': look(902, 20217), '903': look(903, 20041) },
}

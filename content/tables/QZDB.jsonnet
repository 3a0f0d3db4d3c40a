// The name and picture of every id. TYPE is 1 for equipment, 2 for pets and 3 for what the item bag holds.
local figures = import '../animations/figures.libsonnet';
local rows = import 'rows.libsonnet';

local plain(entry) = { QZID: entry.id, NAME: entry.name, ICONIMAGE: entry.icon };

local pet(creature) = plain(creature { icon: creature.id + '.png' }) {
  local figure = figures.pet(creature.id),
  TYPE: 2,
  ANIMATIONFOLDER: figure.folder,
  SKININDEX: figure.skin,
};

rows.byId(import 'equipment.libsonnet', function(piece) plain(piece) { TYPE: 1 })
+ rows.byId(import '../creatures.libsonnet', pet)
+ rows.byId(import 'items.libsonnet', function(item) plain(item) { TYPE: 3 } + item.columns)
+ rows.byId(import 'permits.libsonnet', function(permit) plain(permit) { TYPE: 3 })
+ rows.byId((import 'marks.libsonnet') + (import 'skills.libsonnet').all + (import 'currencies.libsonnet'), plain)

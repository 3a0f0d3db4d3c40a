// Stages the clips of the opening story. A clip is a list of pieces, each { bones, tracks }, drawn in
// the order of the list. Keys count seconds from the start of the clip.

local actions = import 'animations/actions.libsonnet';
local creatureRig = import 'animations/creature_rig.libsonnet';
local figures = import 'animations/figures.libsonnet';
local looks = import 'animations/looks.libsonnet';
local rig = import 'animations/rig.libsonnet';
local scenery = import 'art/story/scenery.libsonnet';
local svg = import 'art/svg.libsonnet';

local kLongestClip = 9.6;
local kFadeSeconds = 0.4;
local kCaptionY = 1086;

local mapValues(change, object) = { [key]: change(object[key]) for key in std.objectFields(object) };
local mapKeys(change, tracks) = mapValues(function(channels) mapValues(change, channels), tracks);
local later(seconds, keys) = [[key[0] + seconds] + key[1:] for key in keys];

/// An idle loop, repeated to last any clip. `phase` keeps neighbours from moving in step.
local repeated(phase) = function(keys) std.join([], [
  later(turn * actions.idleSeconds - phase, [key for key in keys if turn == 0 || key[0] > 0])
  for turn in std.range(0, std.ceil(kLongestClip / actions.idleSeconds))
]);

/// Puts a figure of the game on the stage. Its bones hang from one called `name`, which `moves` moves.
local actor(name, bones, idle, feet, at, scale, moves, shadow, limbs) =
  local own(bone) = name + '_' + bone;
  local kept = [bone for bone in bones if !std.startsWith(bone.name, 'white') && (shadow || bone.name != 'shadow')];
  // The game's own pictures would blur when enlarged.
  local sharp(part) = if part == null || scale <= 1 then part else rig.part(part.rect, part.markup, scale);
  local tracks = mapKeys(repeated(at[0] / 640 * actions.idleSeconds), idle) + limbs;
  {
    bones: [rig.bone(name, feet, scale=scale) { placedAt: at }] + [
      bone {
        name: own(bone.name),
        parent: if bone.parent == null then name else own(bone.parent),
        displays: std.map(sharp, bone.displays),
      }
      for bone in kept
    ],
    tracks: { [own(bone.name)]: tracks[bone.name] for bone in kept if bone.name in tracks } + { [name]: moves },
  };

/// A drawing whose origin stands at `at`.
local prop(name, at, rect, drawing, moves={}, scale=1, density=1) = {
  bones: [rig.bone(name, [0, 0], rig.part(rect, drawing, density * scale), scale=scale) { placedAt: at }],
  tracks: { [name]: moves },
};

local veil(name, color, opacity) =
  prop(name, [0, 0], [-200, -200, 1040, 1800], svg.rect(-400, -400, 1500, 2300, color), { opacity: opacity }, density=0.02);

local caption(lines) =
  local half = 26 * std.length(lines) + 18;
  prop('caption', [320, kCaptionY], [-320, -half, 640, 2 * half], [
    svg.gradient('band', [[0, '#140c24', 0], [0.18, '#140c24', 0.55], [0.82, '#140c24', 0.55], [1, '#140c24', 0]], across=true),
    svg.rect(-320, -half, 640, 2 * half, 'url(#band)'),
    [svg.text(lines[i], 8, 52 * i - 26 * (std.length(lines) - 1), 32) for i in std.range(0, std.length(lines) - 1)],
  ], { opacity: [[0.4, 0], [1, 1]], y: [[0.4, -16, 'out'], [1, 0]] });

{
  prop:: prop,
  veil:: veil,

  backdrop(drawing):: prop('backdrop', [0, 0], [0, 0] + scenery.size, drawing),

  pet(name, id, at, scale, moves={}, shadow=true, limbs={})::
    local creature = [each for each in import 'creatures.libsonnet' if each.id == id][0];
    local figure = creatureRig(creature.species);
    local skin = figures.pet(id).skin;
    local dressed(bone) = if std.length(bone.displays) > 1 then bone { displays: [bone.displays[skin]] } else bone;
    actor(name, std.map(dressed, figure.bones), figure.movements().Standby_Animation.tracks, [150, 278], at, scale, moves, shadow, limbs),

  child(name, look, at, scale, moves={}, shadow=true, limbs={})::
    local bones = actions.bones([100, 192], 140, 'stand') + looks.bones([look], 'root');
    actor(name, bones, looks.limbTracks(actions.idleSeconds).idle, [100, 192], at, scale, moves, shadow, limbs),

  /// Hangs a piece from a bone whose pivot is at its own origin. The piece's place is then measured from there.
  aboard(parent, piece):: piece {
    bones: [if bone.parent == null then bone { parent: parent } else bone for bone in super.bones],
  },

  /// Fades in and out. `movements` is a list of [name, seconds], which play one after the other.
  clip(name, movements, lines, pieces)::
    local startOf(index) = std.foldl(function(sum, movement) sum + movement[1], movements[:index], 0);
    local seconds = startOf(std.length(movements));
    local curtain = veil('curtain', '#000', rig.keys([0, kFadeSeconds, seconds - kFadeSeconds, seconds], [1, 0, 0, 1]));
    local all = std.flattenArrays([if std.isArray(piece) then piece else [piece] for piece in pieces]) + [caption(lines), curtain];
    local tracks = std.foldl(function(found, piece) found + piece.tracks, all, {});
    rig.armature(
      'animation/other/Opening/',
      name,
      scenery.size,
      [bone { z+: 100 * i } for i in std.range(0, std.length(all) - 1) for bone in all[i].bones],
      {
        [movements[i][0]]: rig.once(movements[i][1], mapKeys(function(keys) later(-startOf(i), keys), tracks))
        for i in std.range(0, std.length(movements) - 1)
      },
    ),
}

// Builds skeletal animations; docs/animations.md has an example.
//
// Drawings and pivots are all given in the armature's box as SVG sees it: from the top left corner, y downwards.
// So a figure is drawn whole, in place, and is cut into parts by naming a rectangle for each.
local svg = import '../art/svg.libsonnet';

local svgOf(part) =
  local rect = part.rect;
  local width = std.ceil(rect[2] * part.density);
  local height = std.ceil(rect[3] * part.density);
  svg.document(width, height, [
    '<g transform="scale(' + width / rect[2] + ' ' + height / rect[3] + ') translate(' + -rect[0] + ' ' + -rect[1] + ')">',
    part.markup,
    '</g>',
  ]);

{
  /// The piece [x, y, width, height] of some SVG markup. Keep it tight: every point of it is drawn in each frame.
  /// A `density` below 1 suits a part that is soft, or mostly shown scaled down.
  part(rect, markup, density=1):: { rect: rect, markup: markup, density: density },

  /// A picture that is baked elsewhere, stretched over the rectangle.
  picture(path, rect):: { path: path, rect: rect },

  /// A part that several armatures show. It is baked only by `pictures`.
  shared(path, part):: part { path: path },
  pictures(sharedParts):: { [part.path]: svgOf(part) for part in sharedParts },

  /// A bone that turns about `at`. `shows` is a part, or a list with a part (or null) for each skin. Bones are drawn
  /// in order of `z`, whatever their parents, and a parent comes before its children in an armature's list.
  bone(name, at, shows=[], parent=null, z=0, opacity=1, rotation=0, scale=1):: {
    name: name,
    at: at,
    // Where the pivot lies in the parent's drawing. Override it to attach what was drawn elsewhere.
    placedAt: at,
    displays: if std.isArray(shows) then shows else [shows],
    parent: parent,
    z: z,
    opacity: opacity,
    rotation: rotation,
    scale: scale,
  },

  /// `tracks` is { bone: { channel: keys } }. The channels are x and y (offsets; y lifts), rotation (clockwise),
  /// scaleX, scaleY, scale (both), opacity (0 to 1) and display. A key is [seconds, value] or [seconds, value, easing].
  once(duration, tracks):: {
    duration: duration,
    loop: false,
    tracks: {
      [bone]: { [channel]: tracks[bone][channel] for channel in std.objectFields(tracks[bone]) if channel != 'scale' }
              + (if 'scale' in tracks[bone] then { scaleX: tracks[bone].scale, scaleY: tracks[bone].scale } else {})
      for bone in std.objectFields(tracks)
    },
  },
  loop(duration, tracks):: $.once(duration, tracks) { loop: true },

  /// Keys from a list of times and a list of values. Easings: linear, in, out, inOut and hold.
  keys(times, values, easing='inOut'):: [[times[i], values[i], easing] for i in std.range(0, std.length(times) - 1)],

  /// Swings from one value to the other and back, `cycles` times within the duration.
  wave(duration, from, to, cycles=1)::
    [[duration * i / (2 * cycles), if i % 2 == 0 then from else to, 'inOut'] for i in std.range(0, 2 * cycles)],

  /// The files of one armature, `folder` + name + '/' + name + '.ExportJson' and its pictures beside it.
  armature(folder, name, size, bones, movements)::
    local home = folder + name + '/';
    local pivots = { [bone.name]: bone.at for bone in bones };
    local pathOf(bone, skin) = if 'path' in bone.displays[skin] then bone.displays[skin].path else home + bone.name + '_' + skin + '.png';
    local skins(bone) = std.range(0, std.length(bone.displays) - 1);
    local display(bone, skin) =
      local rect = bone.displays[skin].rect;
      { image: pathOf(bone, skin), rect: [rect[0] - bone.at[0], bone.at[1] - rect[1] - rect[3], rect[2], rect[3]] };
    local export(bone) =
      local origin = if bone.parent == null then [0, size[1]] else pivots[bone.parent];
      {
        name: bone.name,
        parent: bone.parent,
        x: bone.placedAt[0] - origin[0],
        y: origin[1] - bone.placedAt[1],
        z: bone.z,
        opacity: bone.opacity,
        rotation: bone.rotation,
        scale: bone.scale,
        displays: [if bone.displays[skin] != null then display(bone, skin) for skin in skins(bone)],
      };
    {
      [home + name + '.ExportJson']:
        { name: name, width: size[0], height: size[1], bones: std.map(export, bones), movements: movements },
    } + {
      [pathOf(bone, skin)]: svgOf(bone.displays[skin])
      for bone in bones
      for skin in skins(bone)
      if bone.displays[skin] != null && !('path' in bone.displays[skin])
    },

  /// A part as one SVG document.
  document:: svgOf,

  /// Joins the files of several armatures.
  all(fileSets):: { [path]: files[path] for files in fileSets for path in std.objectFields(files) },
}

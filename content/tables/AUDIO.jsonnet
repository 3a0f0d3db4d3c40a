// Sound key -> file. An island's music goes by the name of the island's icon.
local effects = import 'sounds/effects.libsonnet';
local islands = import 'sounds/islands.jsonnet';
local themes = import 'sounds/themes.jsonnet';
local voices = import 'sounds/voices.libsonnet';

local fileOf(key) = 'sounds/' + key + '.wav';
local keyOf(file) = std.strReplace(std.strReplace(file, 'sounds/', ''), '.wav', '');

{ [key]: { path: fileOf(key), isSound: true } for key in std.objectFields(effects) }
+ { [keyOf(file)]: { path: file, isSound: false } for file in std.objectFields(themes) }
+ { [keyOf(file) + '.png']: { path: file, isSound: false } for file in std.objectFields(islands) }
+ {
  // The dark king speaks only while a role is being created.
  GuideMask: {
    [key]: { path: fileOf(key) } + (if std.startsWith(key, 'dark_') then { creat: true } else {})
    for key in std.objectFields(voices)
  },
}

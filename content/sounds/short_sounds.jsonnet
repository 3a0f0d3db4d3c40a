// Effects and voices are kept by key, so that the audio table lists them without a second list.
local sounds = (import 'effects.libsonnet') + (import 'voices.libsonnet');

{ ['sounds/' + key + '.wav']: sounds[key] for key in std.objectFields(sounds) }

local svg = import '../art/svg.libsonnet';
local rig = import 'rig.libsonnet';

rig.armature('animation/other/', 'xunhuanV2', [640, 960], [
  rig.bone('title', at=[320, 190], shows=rig.part([120, 100, 400, 180], svg.text('Vaxo', 320, 180, 140, svg.colors.gold))),
], { Animation1: rig.loop(4, { title: { y: rig.wave(4, 0, 10) } }) })

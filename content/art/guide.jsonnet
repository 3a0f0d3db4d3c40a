// The tutorial's dialogue box.

local svg = import 'art/svg.libsonnet';
local colors = svg.colors;

local speech(nameX) = svg.document(640, 140, [
  svg.gradient('wood', [colors.wood, colors.woodDark]),
  svg.gradient('gold', [colors.gold, colors.goldDark]),
  svg.rect(3, 35, 634, 103, 'url(#wood)', 18, svg.stroke(colors.ink, 4)),
  svg.rect(5, 37, 630, 99, 'none', 16, svg.stroke(colors.trim, 3)),
  svg.rect(nameX - 84, 4, 168, 38, 'url(#gold)', 19, svg.stroke(colors.ink, 2.5)),
  svg.rect(nameX - 72, 8, 144, 11, '#fff', 6, { opacity: 0.35 }),
]);

{
  'VAXO_ALL/UI_RE/guide/speech_left.png': speech(260),
  'VAXO_ALL/UI_RE/guide/speech_right.png': speech(380),
  'VAXO_ALL/UI_RE/guide/more.png': svg.document(132, 32, [
    svg.rect(1, 1, 130, 30, colors.tealDark, 15, svg.stroke(colors.ink, 2)),
    svg.text('点击继续', 56, 16, 20, outline=null),
    svg.path('M104 11h16l-8 12z', colors.gold),
  ]),
}

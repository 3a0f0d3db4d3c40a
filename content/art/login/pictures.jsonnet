// The pictures of the login screens.
local controls = import 'art/kit/controls.jsonnet';
local svg = import 'art/svg.libsonnet';
local shore = import 'shore.libsonnet';

local root = 'VAXO_ALL/UI_RE/';

local lamp(light, dark) = svg.document(40, 40, [
  svg.radial('lamp', [light, dark], 0.4, 0.35, 0.7),
  svg.circle(20, 20, 17, svg.colors.ink),
  svg.circle(20, 20, 14, 'url(#lamp)', svg.stroke(svg.colors.trim, 2)),
  svg.ellipse(16, 14, 5, 3, '#fff', { opacity: 0.7 }),
]);

{
  [root + 'public_039.png']: lamp('#fff3a0', '#f0a81c'),
  [root + 'public_039_green.png']: lamp('#b9f7a0', '#2fa53a'),
  [root + 'public_039_red.png']: lamp('#ffa08c', '#d22a20'),

  [root + 'public_070_over.png']: controls[root + 'kit/tab_selected.png'],
  [root + 'public_071_up.png']: controls[root + 'kit/tab.png'],
  [root + 'main_009.png']: svg.document(27, 450, svg.rect(6, 2, 15, 446, svg.colors.trim, 8, { opacity: 0.8 })),

  [root + 'login/music.png']: svg.document(48, 48, svg.tinted(svg.emoji('🎵', 24, 24, 42), svg.colors.gold, 1)),
  [root + 'login/sound.png']: svg.document(48, 48, svg.emoji('🔔', 24, 24, 42)),
  [root + 'login/no_role.png']: svg.document(104, 104, [
    svg.rect(2, 2, 100, 100, svg.colors.woodDark, 14, svg.stroke(svg.colors.trim, 3)),
    svg.circle(52, 42, 18, svg.colors.wood),
    svg.path('M20 92Q20 64 52 64Q84 64 84 92z', svg.colors.wood),
  ]),
  [root + 'login/light.png']: svg.document(520, 260, [
    svg.radial('light', [[0.2, '#fffbe0', 0.45], [1, '#fffbe0', 0]]),
    svg.ellipse(260, 130, 260, 130, 'url(#light)'),
  ]),
  [root + 'login/banner.png']: shore.banner,
  [root + 'login/backdrop.png']: shore.backdrop,
}

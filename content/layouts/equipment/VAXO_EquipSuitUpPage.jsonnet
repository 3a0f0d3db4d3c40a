local ui = import 'kit.libsonnet';
local upgrade = import 'upgrade.libsonnet';

// The code fills each cell with one material and hides them all at the final stage.
local material(index) = ui.row([
  ui.image('Material_%d_Icon' % index, null, 56),
  ui.column([
    ui.label('Material_%d_Name' % index, size=22, align='left'),
    ui.label('Material_%d_Count' % index, style='value', size=22, align='left'),
  ], gap=2, align='left', width='fill'),
], name='Material_%d' % index, gap=10, width=260, height=76, padding=[0, 10], skin='card');

ui.dialog('套装升级', children=[
  upgrade.head(more=[ui.label('Piece_Slot', style='quiet', align='left')]),
  ui.column([
    ui.pin('center', ui.image(null, 'equipment/suit_crest.png', 160)),
    ui.label('Suit_Intro', size=22, lines=5, height=150),
  ], name='Suit_Panel', width='fill', padding=[12, 16], skin='well'),
  ui.grid([material(index) for index in [1, 2, 3, 4]], columns=2, gap=16),
], footer=[
  // A stage shows either the first button or the other two.
  ui.stack([
    ui.button('Btn_Suit_Normal', '神圣套装升级', 'gold', width=260),
    ui.row([
      ui.button('Btn_Suit_Dark', '黑暗精灵王', width=220),
      ui.button('Btn_Suit_Bright', '光明精灵王', 'gold', width=220),
    ], gap=32),
  ]),
])

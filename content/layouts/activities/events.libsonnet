// Parts that the event pages share.
local ui = import 'kit.libsonnet';

{
  // The role's portrait, VIP badge and level.
  roleHeader(extra=[]):: ui.row([
    ui.stack([
      ui.image(null, 'Frame_Quality_1.png', 88),
      ui.image('IMG_Role', null, 76),
    ], width=88, height=88),
    ui.column([
      ui.image('IMG_VIP', null, 72, 32),
      ui.label('tx_Level', style='heading', width=200, align='left'),
    ], gap=4, align='left'),
  ] + extra, width=552, padding=[8, 12], skin='well'),

  // A template's picture in a frame, with its name under it.
  shownItem(icon, name, size=88):: ui.column([
    ui.stack([
      ui.image(null, 'Frame_Quality_4.png', size),
      ui.image(icon, null, size - 16),
    ], width=size, height=size),
    ui.label(name, style='small', width=110),
  ], gap=4, width=110),

  // A fight for diamonds: the price beside the button.
  diamondButton(name, text):: ui.column([
    ui.button(name, text, 'gold', width=200),
    ui.row([ui.icon('VAXO_ALL/UI_RE/Currency_90019.png', 28), ui.label(name + '_Price', 'x200', 'value', width=90, align='left')], gap=4),
  ], gap=4),
}

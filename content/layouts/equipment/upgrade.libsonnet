// What the dialogs that upgrade a piece share.
local ui = import 'kit.libsonnet';
local piece = import 'piece.libsonnet';

{
  itemIcon(qzid, size=40):: ui.icon('VAXO_ALL/icons/items/' + qzid + '.png', size),

  // The piece's icon beside its name, with `more` below the name.
  head(more=[], beside=[]):: ui.row([
    piece.icon(),
    ui.column([ui.label('Piece_Name', style='heading', align='left')] + more, gap=6, align='left', width='fill'),
  ] + beside, gap=16),

  // A titled list of attribute lines, as the piece is now or would become.
  stats(title, lines, color='#8fe388'):: ui.column([
    ui.label(title, style='value', size=24),
    ui.divider(),
  ] + [ui.label(line, size=22, color=color) for line in lines], gap=6, width=232, height=190, padding=[12, 12], skin='well', align='left'),

  // A cost, what is held of it and the way to buy more.
  cost(icon, caption, costName, heldName, buyName):: ui.row([
    icon,
    ui.text(caption, 'quiet', size=22),
    ui.label(costName, style='value', width=110, align='left'),
    ui.label(heldName, style='small', width=170, align='left'),
    ui.spacer(),
    if buyName != null then ui.smallButton(buyName, '购买', 'wood'),
  ], gap=10),
}

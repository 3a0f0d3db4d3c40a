// The library that every layout is written with. A layout names its nodes and says where they go.
//
//   local ui = import 'kit.libsonnet';
//
//   ui.dialog('强化', help='Btn_Q', children=[
//     ui.row([
//       ui.itemFrame('Item_Icon', frame='Item_Frame'),
//       ui.column([ui.label('Item_Name', style='heading'), ui.label('Item_Level', style='quiet')]),
//     ]),
//     ui.well([ui.field('消耗', 'Cost'), ui.bar('Bar_Luck', 'gold', label='Luck_zebtxwd')]),
//   ], footer=[ui.button('Btn_Go', '强化', 'gold') + ui.dot(tag=35650)])
//
// SIZES are points, measured from the top-left corner. A width or height is a number, 'fill' (take
// the room that is left; containers inherit it from their children), or null (fit the content).
// NAMES may be null. A container without a name or a modifier leaves no node behind, so its
// children are direct children of the nearest named one, or of the root.
// PICTURES are paths below VAXO_ALL/UI_RE/, unless they begin with 'VAXO_ALL/'; null is blank.
// Lists of children may hold nulls, so `if shown then node` works.
//
// ROOTS: a file evaluates to one of these.
//   dialog(title, children, footer=[], width=600, height=null, close='Btn_Back', help=null,
//          titleName=null, gap=16, align='center', modal=true, background=null)
//       A centred panel: a column of children over a row of buttons. `title` and `close` may be
//       null. The root covers the screen; with modal=false it is only as large as the dialog.
//   page(children, title=null, back=null, help=null, titleName=null, background=ui.backdrop,
//        gap=12, padding=[12, 16], align='center')
//       A tab page: a column between the chat strip (top 26) and the tab bar (bottom 104).
//   screen(children, background=null, gap=12, padding=0, align='center')   The whole screen.
//   cell(width, height, children, skin=null, gap=8, padding=0, align='center')
//       A column of fixed size, such as a list's row (skin='card'); it centres its children.
//
// TALL SCREENS: pages are written for 640 x 960, and a taller screen's extra height goes to the
// children whose height is 'fill'. What comes before them keeps to the top, what comes after to
// the bottom: [header, ui.spacer(), footer], or [header, ui.centered(node), footer]. An unnamed
// well or panel (280 high or more) stretches exactly. Anything else, such as a list, can only grow
// in proportion to the screen; for code that wants the exact room, a stretching area('X') comes
// with an empty node 'X_Bottom' at its true lower left corner. Draw backgrounds 640 x 1386.
//
// CONTAINERS: all also take name=, width=, height=, padding= (a number, [vertical, horizontal] or
// [top, right, bottom, left]) and skin= ('panel', 'well', 'card', 'highlight', 'pill', 'plate',
// 'ribbon', 'shade', 'paper'). A named one is a Panel whose position is its lower left corner.
//   column(children, gap=8, align='center', justify='start')   align: 'left', 'center', 'right'
//   row(children, gap=12, align='center', justify='start')     align: 'top', 'center', 'bottom'
//       justify: 'start', 'center', 'end', 'between', 'evenly'
//   stack(children)                         On top of each other, centred.
//   grid(children, columns, gap=8, rowGap=gap)
//   panel(children), well(children), card(children)   Padded columns that fill the width.
//   centered(node)   spacer(size='fill')   area(name, width='fill', height='fill')
//
// FREE PLACES, in any container or root (measured from its edge, not from its padding):
//   at(x, y, node, keep='top')   centerAt(x, y, node, keep='top')
//       `keep` is what it moves with on a tall screen: 'top', 'center' or 'bottom'.
//   pin(where, node, dx=0, dy=0)   where: 'top-left', 'top', … 'center', … 'bottom-right';
//       dx and dy lead inwards from an edge, and right or down from the centre.
//   chatHandlePlace(top, keep='top')   In a tab page: the chat handle lies at the left edge from
//       `top` down while the page shows, instead of in the edge's middle, where it would cover a
//       control. The tour fails on a handle over a control.
//
// WIDGETS
//   label(name, text='', style='body', width=null, align=null, lines=1, size=null, color=null,
//         height=null, valign=null)
//       Styles: title 32, heading 28, body 24, value (gold), good, alert, quiet 22, small 20,
//       hint (quiet 20). Without a text or a width it fills. It aligns as its container does. Only
//       with lines > 1 or a height does it wrap. "_zebtxwd" in the name gives it an outline.
//   text(text, style='body', …the same…, outline=false)   A fixed text.
//   field(caption, name, text='', style='value', width='fill')   Caption left, value right.
//   amount(icon, name, text='', width=176)   A currency's icon and its sum, in a pill.
//   title(text, name=null, width=null)   heading(text, name=null)   divider()
//   button(name, text, color='teal', width=null, height=64, size=26)   'gold', 'teal', 'red', 'wood'
//   smallButton(name, text, color='teal', width=null)
//   iconButton(name, icon, caption=null, size=72)   imageButton(name, picture, width,
//       height=width, pressed=null, disabled=null, text=null)   hotspot(name, width, height)
//   closeButton(name)   backButton(name)   helpButton(name='Btn_Q')
//   arrowButton(name, 'left' | 'right' | 'up' | 'down' | 'plus' | 'minus')
//   tab(name, text, width='fill')   It looks selected while disabled; or swap its pictures,
//       kit/tab.png and kit/tab_selected.png.
//   image(name, picture, width, height=width)   It keeps its box when the code changes the picture.
//   icon(icon, size=32, name=null)   A picture's path, or a key of art/kit/icons.jsonnet.
//   skin(name, skin, width='fill', height='fill')   A bare nine-slice, such as a 'highlight'.
//   tint(name, color='#000000', opacity=160, width='fill', height='fill')
//   bar(name, color='green', width='fill', height=24, label=null, percent=100, tag=0)
//       'green', 'gold', 'red', 'blue', 'teal', 'purple'; `label` names a text on the bar.
//   editBox(name, placeholder='', width='fill', height=60, maxLength=null, password=false, tag=null)
//   checkBox(name)   slider(name, width='fill', percent=0)   redDot(name=null)
//   itemFrame(icon, frame=null, size=104, level=null, count=null, button=null, picture=null,
//             quality=1)   Its texts are node names; `button` lays a hotspot over it.
//   list(name, children=[], width='fill', height='fill', horizontal=false)
//   scroll(name, content, width='fill', height='fill')   pageView(name, pages=[], width=, height=)
//
// MODIFIERS are added to a node: ui.label('Tip') + ui.hidden + ui.tag(7).
//   hidden   tag(n)   z(n)   touchable (images)   clipped (containers)   opacity(0 to 255)
//   flipped   rotated(degrees)   anchor(x, y)   options({ … }) (raw options of the layout file)
//   dot(name=null, tag=0, shown=false)   A red dot on its corner, as its child.
//   holding(children)   Further children, stacked on it; they hide and move with it.

(import 'kit/containers.libsonnet') +
(import 'kit/labels.libsonnet') +
(import 'kit/buttons.libsonnet') +
(import 'kit/widgets.libsonnet') +
(import 'kit/modifiers.libsonnet') +
(import 'kit/roots.libsonnet')

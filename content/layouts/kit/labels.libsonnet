// Texts, and the small groups that are built around one.

local containers = import 'containers.libsonnet';
local nodes = import 'nodes.libsonnet';
local theme = import 'theme.libsonnet';

local horizontal = { left: 0, center: 1, right: 2 };
local vertical = { top: 0, center: 1, bottom: 2 };

// A single line has no text box, so a long text is never broken or cut: its width only reserves
// room, and its anchor makes it grow away from the side that it is aligned to.
local label(name, text='', style='body', width=null, align=null, lines=1, size=null, color=null, height=null, valign=null, outline=false) =
  local look = theme.textStyles[style];
  local fontSize = if size == null then look.size else size;
  local written = std.split(text, '\n');
  local lineCount = std.max(lines, std.length(written));
  local wraps = lines > 1 || height != null;
  local textWidth = std.foldl(std.max, [theme.textWidth(line, fontSize) for line in written], 0);
  nodes.node(
    if width == null && (text == '' || wraps) then 'fill' else width,
    height,
    if wraps then 0 else textWidth,
    theme.textHeight(lineCount, fontSize),
  ) + {
    render(at)::
      local side = horizontal[if align == null then at.align else align];
      local options = theme.rgb('color', if color == null then look.color else color) + {
        text: text,
        fontName: theme.font,
        fontSize: fontSize,
        hAlignment: side,
        vAlignment: vertical[if valign != null then valign else if wraps then 'top' else 'center'],
        ignoreSize: !wraps,
      } + (if wraps then { areaWidth: at.w, areaHeight: at.h } else {});
      local fixed = if at.grow == 0 then at else at { grow: 0 };
      [
        nodes.modifiedItem(self, 'Label', name, fixed, options, [side / 2, 0.5], function(inner) []) +
        { outlined: outline },
      ],
  };

local ornament(side) = nodes.widget('ImageView', null, 'fill', 12, {
  fileNameData: theme.kitPicture('flourish_' + side),
  scale9Enable: true,
});

{
  label:: label,

  text(text, style='body', width=null, align=null, lines=1, size=null, color=null, height=null, valign=null, outline=false)::
    label(null, text, style, width, align, lines, size, color, height, valign, outline),

  field(caption, name, text='', style='value', width='fill'):: containers.row([
    label(null, caption, 'quiet'),
    label(name, text, style, width='fill', align='right'),
  ], width=width),

  amount(icon, name, text='', width=176):: containers.row([
    self.icon(icon),
    label(name, text, size=22, width='fill', align='right'),
  ], gap=4, width=width, height=40, padding=[0, 12, 0, 6], skin='pill'),

  // Light letters need their outline on the gold plate, so a name that gives none gets dark ones.
  title(text, name=null, width=null)::
    local outlined = name == null || std.findSubstr('_zebtxwd', name) != [];
    containers.stack(
      [label(name, text, 'title', outline=true, color=if outlined then null else '#4a2a08')],
      width=if width == null then std.max(280, theme.textWidth(text, 32) + 96) else width,
      height=64,
      padding=[0, 0, 4, 0],
      skin='plate',
    ),

  heading(text, name=null):: containers.row([
    ornament('left'),
    label(name, text, 'value', width=if text == '' then 200 else null, align='center'),
    ornament('right'),
  ]),
}

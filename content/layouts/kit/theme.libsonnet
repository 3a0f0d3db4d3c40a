// The font, colours and picture paths that the kit's widgets share.

local colors = (import 'art/svg.libsonnet').colors;

local picture(path) = {
  path:
    if path == null then 'VAXO_ALL/UI_RE/public_empty.png'
    else if std.startsWith(path, 'VAXO_ALL/') then path
    else 'VAXO_ALL/UI_RE/' + path,
  resourceType: 0,
};

{
  font: 'VAXO_ALL/Fonts/UI_Font.TTF',
  colors: colors,

  textStyles: {
    title: { size: 32, color: colors.text },
    heading: { size: 28, color: colors.gold },
    body: { size: 24, color: colors.text },
    value: { size: 24, color: colors.gold },
    good: { size: 24, color: colors.good },
    alert: { size: 24, color: '#ff7a6e' },
    quiet: { size: 22, color: colors.quiet },
    small: { size: 20, color: colors.text },
    hint: { size: 20, color: colors.quiet },
  },

  // A layout file's reference to a picture, and to one of the kit's own.
  picture:: picture,
  kitPicture(name):: picture('kit/' + name + '.png'),

  // A colour such as '#ffd055' as the options <prefix>R, <prefix>G and <prefix>B.
  rgb(prefix, color):: {
    [prefix + 'RGB'[i]]: std.parseHex(std.substr(color, 1 + 2 * i, 2))
    for i in [0, 1, 2]
  },

  // A Chinese character takes three bytes and is one size wide; others are some 0.6 of that.
  textWidth(text, size)::
    local wide = (std.length(std.encodeUTF8(text)) - std.length(text)) / 2;
    std.ceil(size * (wide + 0.6 * (std.length(text) - wide))),
  textHeight(lines, size):: std.ceil(size * (1.15 + 1.35 * (lines - 1))),
}

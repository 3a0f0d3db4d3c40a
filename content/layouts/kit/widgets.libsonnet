// Pictures, bars, inputs and scrolling views.

local nodes = import 'nodes.libsonnet';
local theme = import 'theme.libsonnet';

local directions = { vertical: 1, horizontal: 2 };
local gravities = { centredAcross: 2, centredDown: 5 };

// A view takes each child record as one item, so a group needs a node of its own.
local wholeItem(child, w, h) =
  nodes.widget('Panel', null, w, h, {}, [0, 0], function(inner) nodes.renderIn(inner, child))
  .render(nodes.box(0, 0, w, h))[0];

// Each item sits at the view's origin, since the view places it.
local items(children, inner) = std.join([], [
  local w = if child.fillX then inner.w else child.w;
  local h = if child.fillY then inner.h else child.h;
  local rendered = child.render(nodes.box(0, 0, w, h));
  local only = if std.length(rendered) == 1 then rendered[0] else wholeItem(child, w, h);
  [only { box+: { y: inner.h - h } }]
  for child in nodes.present(children)
]);

{
  image(name, picture, width, height=width)::
    nodes.widget('ImageView', name, width, height, { fileNameData: theme.picture(picture) }),

  icon(icon, size=32, name=null)::
    self.image(name, if icon == null || std.endsWith(icon, '.png') then icon else 'kit/icon_' + icon + '.png', size),

  skin(name, skin, width='fill', height='fill'):: nodes.widget('ImageView', name, width, height, {
    fileNameData: theme.kitPicture(skin),
    scale9Enable: true,
  }),

  tint(name, color='#000000', opacity=160, width='fill', height='fill'):: nodes.widget(
    'Panel', name, width, height, theme.rgb('bgColor', color) + { colorType: 1, bgColorOpacity: opacity }, [0, 0]
  ),

  divider():: self.skin(null, 'divider', height=6),
  redDot(name=null):: self.image(name, 'kit/red_dot.png', 28),

  bar(name, color='green', width='fill', height=24, label=null, percent=100, tag=0):: self.stack([
    nodes.widget('LoadingBar', name, 'fill', height - 6, {
      textureData: theme.kitPicture('bar_' + color),
      scale9Enable: true,
      direction: 0,
      percent: percent,
      tag: tag,
    }),
    if label != null then self.pin('center', self.label(label, style='small')),
  ], width=width, height=height, padding=3, skin='bar_track'),

  editBox(name, placeholder='', width='fill', height=60, maxLength=null, password=false, tag=null):: self.stack([
    nodes.widget('TextField', name, 'fill', height - 4, {
      [if tag != null then 'tag']: tag,
      placeHolder: placeholder,
      fontName: theme.font,
      fontSize: 24,
      maxLengthEnable: maxLength != null,
      [if maxLength != null then 'maxLength']: maxLength,
      passwordEnable: password,
    }),
  ], width=width, height=height, padding=[2, 16], skin='input'),

  checkBox(name):: nodes.widget('CheckBox', name, 56, 56, {
    ignoreSize: true,
    backGroundBoxData: theme.kitPicture('check_box'),
    backGroundBoxSelectedData: theme.kitPicture('check_box_pressed'),
    backGroundBoxDisabledData: theme.kitPicture('check_box_disabled'),
    frontCrossData: theme.kitPicture('check_mark'),
    frontCrossDisabledData: theme.kitPicture('check_mark_disabled'),
  }),

  slider(name, width='fill', percent=0):: self.stack([
    nodes.widget('Slider', name, 'fill', 24, {
      scale9Enable: true,
      percent: percent,
      barFileNameData: theme.kitPicture('bar_track'),
      progressBarData: theme.kitPicture('bar_gold'),
      ballNormalData: theme.kitPicture('thumb'),
      ballPressedData: theme.kitPicture('thumb_pressed'),
      ballDisabledData: theme.kitPicture('thumb_disabled'),
    }),
  ], width=width, height=56, padding=[0, 24]),

  itemFrame(icon, frame=null, size=104, level=null, count=null, button=null, picture=null, quality=1)::
    local inset = std.floor(size / 12);
    self.stack([
      self.image(frame, 'Frame_Quality_' + quality + '.png', size),
      self.image(icon, picture, 2 * std.floor(0.38 * size)),
      if level != null then self.pin(if count == null then 'bottom' else 'top', self.label(level, style='small'), dy=inset),
      if count != null then self.pin('bottom-right', self.label(count, style='small'), inset + 2, inset),
      if button != null then self.hotspot(button),
    ], width=size, height=size),

  list(name, children=[], width='fill', height='fill', horizontal=false):: nodes.widget('ListView', name, width, height, {
    direction: if horizontal then directions.horizontal else directions.vertical,
    gravity: if horizontal then gravities.centredDown else gravities.centredAcross,
    bounceEnable: true,
  }, [0, 0], function(inner) items(children, inner)),

  scroll(name, content, width='fill', height='fill'):: nodes.widget(
    'ScrollView',
    name,
    width,
    height,
    { direction: directions.vertical, bounceEnable: true },
    [0, 0],
    function(inner) [wholeItem(content, inner.w, content.h)],
  ),

  pageView(name, pages=[], width='fill', height='fill'):: nodes.widget(
    'PageView', name, width, height, {}, [0, 0], function(inner) [wholeItem(page, inner.w, inner.h) for page in pages]
  ),
}

// Everything that is tapped and springs back.

local nodes = import 'nodes.libsonnet';
local theme = import 'theme.libsonnet';

local titled(text, size) =
  if text == null then {}
  else theme.rgb('textColor', theme.colors.text) + { text: text, fontName: theme.font, fontSize: size };

local states(normal, pressed, disabled) = {
  normalData: theme.kitPicture(normal),
  pressedData: theme.kitPicture(pressed),
  disabledData: theme.kitPicture(disabled),
};

local round(name, picture, size) =
  nodes.widget('Button', name, size, size, states(picture, picture + '_pressed', picture + '_disabled'));

{
  button(name, text, color='teal', width=null, height=64, size=26):: nodes.widget(
    'Button',
    name,
    if width == null then std.max(160, theme.textWidth(text, size) + 48) else width,
    height,
    states('button_' + color, 'button_' + color + '_pressed', 'button_disabled') +
    titled(text, size) + { scale9Enable: true },
  ),

  smallButton(name, text, color='teal', width=null):: self.button(
    name, text, color, if width == null then std.max(96, theme.textWidth(text, 22) + 32) else width, 56, 22
  ),

  tab(name, text, width='fill'):: nodes.widget(
    'Button',
    name,
    width,
    56,
    states('tab', 'tab_selected', 'tab_selected') + titled(text, 24) + { scale9Enable: true },
  ),

  iconButton(name, icon, caption=null, size=72):: round(name, 'round', size) + self.holding([
    self.icon(icon, std.floor(0.66 * size)),
    if caption != null then self.pin('bottom', self.text(caption, 'small', outline=true), dy=-12),
  ]),

  imageButton(name, picture, width, height=width, pressed=null, disabled=null, text=null)::
    nodes.widget('Button', name, width, height, titled(text, 24) + {
      normalData: theme.picture(picture),
      [if pressed != null then 'pressedData']: theme.picture(pressed),
      [if disabled != null then 'disabledData']: theme.picture(disabled),
    }),

  hotspot(name, width='fill', height='fill')::
    nodes.widget('Button', name, width, height, { normalData: theme.picture(null), scale9Enable: true }),

  closeButton(name):: round(name, 'close', 64),
  backButton(name):: round(name, 'back', 64),
  helpButton(name='Btn_Q'):: round(name, 'help', 64),
  arrowButton(name, direction):: round(name, direction, 64),
}

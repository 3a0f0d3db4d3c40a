// The pictures of the chat's emoji codes, in the order of the codes.

local svg = import 'art/svg.libsonnet';
local shapes = import 'shapes.libsonnet';

local glyphs = std.split(
  '🙂 😕 😍 🤭 😏 😢 😅 🤫 🙄 👋 ' +
  '😓 😲 🤮 😈 😒 😣 💪 👃 😪 😫 ' +
  '😎 😴 😰 😊 🤔 😳 😔 🤬 😱 😘 ' +
  '😄 😡 😫 😤 😜 😭 👏 🤐 🥺 😁 ' +
  '😵 🥱 🔨 😌 🤗 👍 🤝 👌 🔪',
  ' ',
);

shapes.inUiFolder({
  ['emoji_' + (i + 1)]: svg.document(72, 72, svg.emoji(glyphs[i], 36, 36, 72))
  for i in std.range(0, std.length(glyphs) - 1)
})

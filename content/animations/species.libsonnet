// How each species of creatures.libsonnet is pictured, in a box of 300 points, facing right.
//
// A species has a gait of actions.libsonnet, a size, a `back` where a rider sits if one may, and `limbs`. A limb has
// name, parent, at (its pivot), z, rect, a motion of creature_rig.libsonnet or null, and draw(creature), which gives
// its markup, or null for a creature that lacks it.
local svg = import '../art/svg.libsonnet';
local pen = import 'pen.libsonnet';

local kGround = 278;

local kHexDigits = { [std.substr('0123456789abcdef', value, 1)]: value for value in std.range(0, 15) };
local channel(colour, index) = (16 * kHexDigits[colour[1 + 2 * index]] + kHexDigits[colour[2 + 2 * index]]) / 255;

/// Maps shades of grey to the palette. `tone` is the brightness of the main coat, which becomes the palette's middle.
local dyed(markup, palette, tone) =
  local each(make) = std.join('', [make('<feFunc' + 'RGB'[index], index) for index in [0, 1, 2]]);
  local ramp = ['#17101c', palette.dark, palette.mid, palette.light, '#ffffff'];
  '<filter id="dye" color-interpolation-filters="sRGB"><feColorMatrix type="saturate" values="0"/><feComponentTransfer>'
  + each(function(tag, index) tag + ' type="gamma" exponent="' + std.log(0.52) / std.log(tone) + '"/>')
  + '</feComponentTransfer><feComponentTransfer>'
  + each(function(tag, index) tag + ' type="table" tableValues="' + std.join(' ', ['' + channel(colour, index) for colour in ramp]) + '"/>')
  + '</feComponentTransfer></filter><g filter="url(#dye)">' + markup + '</g>';

/// The outline gives an enlarged emoji a crisp edge, and makes it one family with the drawn figures.
local inked(markup) = svg.outlined(markup, pen.ink, 2.8);

/// The font's animals face left, so they are turned round.
local glyph(emoji, x, y, size) = svg.emoji(emoji, x, y, size, flip=true);

// What a creature can wear on its head, standing on (0, 0) and at most 56 points large.
local trinkets = {
  [trinket[0]]: inked(glyph(trinket[1], 0, -18, 46))
  for trinket in [['leaf', '🌱'], ['flower', '🌸'], ['flame', '🔥'], ['snow', '❄'], ['bolt', '⚡'], ['gem', '💎'], ['star', '⭐'], ['moon', '🌙'], ['crown', '👑'], ['drop', '💧'], ['apple', '🍎'], ['hat', '🎩']]
} + {
  halo: pen.line('M0-30a22 8 0 1 0 .1 0', '#b87410', 8) + pen.line('M0-30a22 8 0 1 0 .1 0', '#ffe45c', 5),
  tiara: pen.shape('M-17 3L-21-18L-9-10L0-26L9-10L21-18L17 3Q0-2-17 3z', '#ffcb45') + pen.spot(0, -9, 3.5, 4.5, '#f2558c'),
};

// A wing that grows backwards from (0, 0).
local wing(fill, palette) =
  pen.shape('M6 4Q8-50-34-72Q-66-86-92-104Q-96-76-76-62Q-88-62-96-66Q-90-40-64-36Q-72-32-82-32Q-68-12-44-15Q-48-9-56-6Q-26 12 6 4z', fill, 3.2)
  + pen.line('M-76-62L-44-50M-64-36L-36-32M-44-15L-26-16', palette.mid, 3);

/// `head` and `back` are in percent of the glyph, after it has been turned to face right.
local animal(emoji, gait, size, head=[50, 10], back=[45, 45], tone=0.6) =
  local top = kGround - size * 0.95;
  local point(percent) = [150 + (percent[0] - 50) * size / 100, top + percent[1] * size / 100];
  local crown = point(head);
  local shoulder = point([back[0] + 4, back[1] + 6]);
  local wingLimb(name, x, z, shade) = {
    name: name,
    parent: 'body',
    at: [shoulder[0] + x, shoulder[1]],
    z: z,
    rect: [self.at[0] - 100, self.at[1] - 108, 110, 118],
    motion: name,
    draw(creature):
      local palette = pen.palettes[creature.dye];
      if [name for name in creature.wears if name == 'wings'] != [] then pen.moved(self.at[0], self.at[1], 1, wing(palette[shade], palette)),
  };
  {
    gait: gait,
    size: size,
    back: point(back),
    limbs: [
      {
        name: 'body',
        parent: 'root',
        at: [150, kGround],
        z: 0,
        rect: [146 - size / 2, top - 2, size + 8, size + 4],
        motion: null,
        draw(creature):
          local plain = glyph(emoji, 150, top + size / 2, size);
          inked(if creature.dye == null then plain else dyed(plain, pen.palettes[creature.dye], tone)),
      },
      wingLimb('farWing', 14, -2, 'mid'),
      wingLimb('nearWing', 0, -1, 'light'),
      {
        name: 'trinket',
        parent: 'body',
        at: crown,
        z: 1,
        rect: [crown[0] - 28, crown[1] - 45, 56, 54],
        motion: 'sway',
        draw(creature):
          local worn = [name for name in creature.wears if name != 'wings'];
          if worn != [] then pen.moved(crown[0], crown[1], 1, trinkets[worn[0]]),
      },
    ],
  };

(import 'drawn_species.libsonnet') + {
  rabbit: animal('🐇', 'hop', 200, head=[66, 30], tone=0.84),
  chick: animal('🐤', 'hop', 185),
  snail: animal('🐌', 'crawl', 195),
  caterpillar: animal('🐛', 'crawl', 195, head=[74, 10]),
  crab: animal('🦀', 'waddle', 200, head=[50, 36], tone=0.45),
  chipmunk: animal('🐿', 'hop', 195),
  fish: animal('🐟', 'swim', 200),
  pig: animal('🐖', 'walk', 190, head=[70, 24], back=[36, 19]),
  hedgehog: animal('🦔', 'crawl', 195),
  duck: animal('🦆', 'waddle', 205),
  bee: animal('🐝', 'fly', 195),
  turtle: animal('🐢', 'crawl', 200, back=[38, 21]),
  monkey: animal('🐒', 'hop', 210, head=[64, 16]),
  sheep: animal('🐑', 'walk', 195, back=[34, 19]),
  penguin: animal('🐧', 'waddle', 205),
  seal: animal('🦭', 'waddle', 210),
  beaver: animal('🦫', 'walk', 205),
  badger: animal('🦡', 'walk', 210),
  goat: animal('🐐', 'walk', 210),
  owl: animal('🦉', 'waddle', 210, head=[48, 14], tone=0.45),
  deer: animal('🦌', 'walk', 245, head=[66, 22], back=[34, 53], tone=0.55),
  otter: animal('🦦', 'swim', 205),
  snowman: animal('⛄', 'waddle', 215),
  bison: animal('🦬', 'walk', 225, back=[28, 27]),
  mammoth: animal('🦣', 'walk', 230, back=[28, 23]),
  lizard: animal('🦎', 'crawl', 210, tone=0.52),
  ant: animal('🐜', 'crawl', 205, tone=0.38),
  parrot: animal('🦜', 'hop', 210),
  snake: animal('🐍', 'crawl', 205, head=[55, 9], tone=0.74),
  scorpion: animal('🦂', 'crawl', 205),
  kangaroo: animal('🦘', 'hop', 225),
  dodo: animal('🦤', 'waddle', 225, back=[36, 44]),
  camel: animal('🐫', 'walk', 225, back=[30, 27]),
  crocodile: animal('🐊', 'crawl', 220),
  leopard: animal('🐆', 'walk', 235, head=[80, 24], back=[42, 49], tone=0.74),
  rhino: animal('🦏', 'walk', 235, back=[33, 27]),
  gorilla: animal('🦍', 'walk', 230),
  tiger: animal('🐅', 'walk', 240, head=[80, 28], back=[42, 48], tone=0.62),
  bat: animal('🦇', 'fly', 205),
  sauropod: animal('🦕', 'walk', 235, head=[78, 7], back=[46, 57], tone=0.52),
  spider: animal('🕷', 'crawl', 200, tone=0.42),
  ghost: animal('👻', 'fly', 210, head=[50, 5], tone=0.85),
  reefFish: animal('🐠', 'swim', 205),
  blowfish: animal('🐡', 'swim', 210),
  shrimp: animal('🦐', 'swim', 205),
  jellyfish: animal('🪼', 'swim', 205),
  flamingo: animal('🦩', 'walk', 235),
  lobster: animal('🦞', 'waddle', 210),
  squid: animal('🦑', 'swim', 210),
  hippo: animal('🦛', 'walk', 230, back=[33, 31]),
  dolphin: animal('🐬', 'swim', 215),
  octopus: animal('🐙', 'crawl', 220, head=[38, 17]),
  shark: animal('🦈', 'swim', 230),
  whale: animal('🐋', 'swim', 250, head=[70, 44], back=[56, 44], tone=0.58),
  butterfly: animal('🦋', 'fly', 210),
  dove: animal('🕊', 'fly', 200),
  rooster: animal('🐓', 'waddle', 210, tone=0.42),
  llama: animal('🦙', 'walk', 235, back=[36, 46], tone=0.72),
  swan: animal('🦢', 'swim', 220, head=[76, 11], back=[42, 56]),
  horse: animal('🐎', 'walk', 235, head=[78, 14], back=[45, 45], tone=0.68),
  peacock: animal('🦚', 'walk', 230),
  eagle: animal('🦅', 'fly', 230, head=[76, 42], tone=0.32),
  dragon: animal('🐉', 'swim', 240, head=[62, 13], tone=0.55),
  cat: animal('🐈', 'walk', 200, head=[64, 16], tone=0.76),
  beetle: animal('🪲', 'crawl', 205, tone=0.5),
  giraffe: animal('🦒', 'walk', 250, head=[66, 10]),
  orangutan: animal('🦧', 'walk', 225, head=[42, 10]),
  ox: animal('🐂', 'walk', 240, head=[74, 20], back=[34, 35], tone=0.4),
  elephant: animal('🐘', 'walk', 240, head=[66, 17], back=[24, 31], tone=0.68),
  rex: animal('🦖', 'walk', 245, head=[72, 12], back=[46, 39], tone=0.6),
  phoenix: animal('🐦‍🔥', 'fly', 240, tone=0.48),
}

// The tutorial's voices, by their keys in the audio table: wordless murmurs of a few syllables.
local band = import 'instruments.libsonnet';

// The two resonances of the mouth that tell the vowels apart, in hertz.
local vowels = { a: [780, 1250], e: [520, 1750], i: [330, 2200], o: [500, 880], u: [340, 780] };
local resonance(frequency, centre, width) = 1 / (1 + std.pow((frequency - centre) / width, 2));
local harmonics = 14;

// `hertz` is about where the speaker's voice lies, and `mouth` is above 1 for a small one.
local vowel(speaker, name) = {
  local formants = [speaker.mouth * centre for centre in vowels[name]],
  local strength(frequency) = 0.12 + resonance(frequency, formants[0], 130) + 0.7 * resonance(frequency, formants[1], 180),
  // The upper harmonics die first, as when the lips close.
  partials: band.partials([[n, strength(n * speaker.hertz) / n, 0.7 / std.sqrt(n)] for n in std.range(1, harmonics)]),
  attack: 0.03,
  release: 0.05,
  bend: -2,
  bendTime: 0.03,
  slide: -4,
  vibrato: 0.25,
};

// A phrase is a row of syllables such as 'aC4', a vowel and its note, with the usual holds and rests.
local murmur(speaker, phrase) =
  local words = std.split(phrase, ' ');
  local sung(name, word) = if word == '.' then word else if word[0] == name then word[1:] else '-';
  {
    step: speaker.step,
    level: -22,
    reverb: speaker.reverb,
    reverbTime: 0.4 + 2.5 * speaker.reverb,
    tracks: [
      { instrument: vowel(speaker, name), notes: std.join(' ', [sung(name, word) for word in words]) }
      for name in std.objectFields(vowels)
      if std.member(phrase, name)
    ],
  };

local boy = { hertz: 260, mouth: 1.1, step: 0.11, reverb: 0.08 };
local girl = { hertz: 390, mouth: 1.22, step: 0.1, reverb: 0.08 };
local lightKing = { hertz: 200, mouth: 1, step: 0.15, reverb: 0.35 };
local darkKing = { hertz: 95, mouth: 0.85, step: 0.16, reverb: 0.4 };

{
  boy_1: murmur(boy, 'oC4 aE4 - eD4 uC4 aD4 .'),
  boy_2: murmur(boy, 'eB3 oB3 uC4 aF4 .'),
  boy_3: murmur(boy, 'aF4 . - oD4 iE4 aC4 .'),
  girl_1: murmur(girl, 'iG4 aB4 - uA4 eG4 aA4 .'),
  girl_2: murmur(girl, 'uF4 eG4 oF4 iC5 .'),
  girl_3: murmur(girl, 'aC5 iA4 aC5 - eA4 oG4 .'),
  light_1: murmur(lightKing, 'oG3 aB3 . eA3 uG3 .'),
  light_2: murmur(lightKing, 'uE3 oG3 aA3 - iB3 aG3 .'),
  light_3: murmur(lightKing, 'aC4 . eA3 oG3 uA3 .'),
  dark_1: murmur(darkKing, 'uG2 oA2 . aF#2 oE2 . .'),
  dark_2: murmur(darkKing, 'aB2 - aA2 - aG2 - aF2 .'),
  dark_3: murmur(darkKing, 'oF2 eG#2 uF2 - aA2 oE2 .'),
}

// The veteran with 500 pieces in the bag and 200 pets, for long lists in tests and benchmarks.
(import 'veteran.jsonnet') {
  fields+: { bagslots: 520, petslots: 220 },
  // Its events follow the clock, as on any server.
  events: null,
  bagPieces: 500,
  idlePetCount:: 200 - std.length(self.team),
}

local rows = import 'rows.libsonnet';

rows.byId(import 'equipment.libsonnet', function(piece) {
  QZID: piece.id,
  NAME: piece.name,
  LEVEL: piece.material.level,
  POSITION: piece.kind.position,
  // A suit upgrade keeps the kind.
  KIND: piece.kind.shape,
  MUTILATTACK: piece.kind.attack,
  SUIT: piece.material.suit,
})

// The pieces that add up to a pet.
[
  { inqzid: item.id, outqzid: item.pet, needcount: item.needed, exc: 'EXC_%d_2_%d' % [item.id, item.pet] }
  for item in import 'items.libsonnet'
  if 'pet' in item
]

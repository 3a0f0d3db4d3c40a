// A riding permit is an item that, once used, earns its pet's riding tag.
[
  { id: pet.permit, name: pet.name + '骑证', icon: pet.permit + '.png', pet: pet }
  for pet in import 'pets.libsonnet'
  if pet.needsPermit
]

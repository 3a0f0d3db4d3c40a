// Where things stand on the hub's island, for both its drawing and its layout: the middle of each
// picture on a screen of 640 x 960. A taller screen shows more sky and more sea around it.
{
  buildingWidth: 184,
  buildingHeight: 168,

  forge: [112, 396],
  altar: [320, 342],
  dojo: [524, 388],
  arena: [112, 574],
  lodge: [320, 534],
  market: [528, 570],
  workshop: [212, 726],
  tent: [424, 726],
}

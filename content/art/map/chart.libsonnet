// Where things lie on the world map, for its drawing and its layout. The islands keep to the middle
// 440 points, which is what a short screen shows.
{
  size: [640, 660],
  islandSize: [176, 150],
  islands: [
    { key: 'south', name: '南岛', button: 'Btn_Map_Island_South', at: [190, 474] },
    { key: 'north', name: '北岛', button: 'Btn_Map_Island_North', at: [98, 334] },
    { key: 'jilu', name: '吉鲁岛', button: 'Btn_Map_Island_Jilu', at: [322, 332] },
    { key: 'cave', name: '精灵洞穴', button: 'Button_Map_Island_Cave', at: [452, 474] },
    { key: 'bola', name: '波拉岛', button: 'Btn_Map_Island_Bola', at: [542, 334] },
    { key: 'sky', name: '天空岛', button: 'Btn_Map_Island_Sky', at: [436, 186] },
    { key: 'eden', name: '伊甸园', button: 'Btn_Map_Island_Garden', at: [204, 186] },
  ],
  // One on each route, from the first island to the last.
  locks: [[66, 462], [210, 340], [330, 456], [578, 462], [566, 222], [320, 190]],
  routes: [
    'M130 500Q40 490 70 390',
    'M160 356Q210 326 260 356',
    'M320 390Q310 490 390 500',
    'M510 500Q604 490 572 390',
    'M572 320Q596 190 490 200',
    'M380 204Q320 176 260 204',
  ],
}

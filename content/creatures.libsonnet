// Every pet template of the game, in the order of its ids. The tables and the pictures are both made from this list.
//
// An entry has: id, name, intro, stars (1 to 5), the element points earth, water, fire and wind (ten in all),
// island (1 to 7 for the ninety pets of the handbook, 0 for those that live on no map), rideable, attackSound,
// and its picture: a species of animations/species.libsonnet, an optional dye and the things that it wears.

local kSpeciesBySound = {
  ATT_Bite_Sound: ['rabbit', 'caterpillar', 'chipmunk', 'beaver', 'snake', 'crocodile', 'lizard', 'ant', 'bat', 'spider', 'shark', 'rex', 'wolf', 'dragon', 'beetle'],
  ATT_Claw_Sound: ['crab', 'monkey', 'badger', 'scorpion', 'leopard', 'tiger', 'lobster', 'cat', 'otter', 'eagle'],
  ATT_Slam_Sound: ['snail', 'pig', 'hedgehog', 'turtle', 'sheep', 'goat', 'deer', 'bison', 'mammoth', 'kangaroo', 'camel', 'rhino', 'gorilla', 'sauropod', 'hippo', 'llama', 'horse', 'giraffe', 'orangutan', 'ox', 'elephant', 'snowman'],
  ATT_Peck_Sound: ['chick', 'duck', 'bee', 'penguin', 'owl', 'parrot', 'dodo', 'flamingo', 'dove', 'rooster', 'swan', 'peacock'],
  ATT_Splash_Sound: ['fish', 'seal', 'reefFish', 'blowfish', 'shrimp', 'jellyfish', 'squid', 'dolphin', 'octopus', 'whale', 'frog'],
  ATT_Magic_Sound: ['spirit', 'ghost', 'butterfly', 'phoenix', 'king', 'fairy', 'greatSpirit'],
};
local attackSounds = { [species]: sound for sound in std.objectFields(kSpeciesBySound) for species in kSpeciesBySound[sound] };

local kHandbookSize = 90;
local kPetsPerIsland = 13;

local pet(id, name, species, stars, elements, intro, dye=null, wears=[], rideable=false) = {
  id: id,
  name: name,
  intro: intro,
  stars: stars,
  earth: elements[0],
  water: elements[1],
  fire: elements[2],
  wind: elements[3],
  island: if id - 20000 <= kHandbookSize then std.ceil((id - 20000) / kPetsPerIsland) else 0,
  rideable: rideable,
  attackSound: attackSounds[species],
  species: species,
  dye: dye,
  wears: wears,
};

[
  // 南岛: meadows and beaches.
  pet(20001, '绒绒兔', 'rabbit', 1, [6, 0, 0, 4], '南岛草地上最常见的小家伙，耳朵比胆子大。'),
  pet(20002, '啾啾鸡', 'chick', 1, [0, 0, 4, 6], '刚出壳就敢追着旅人讨米吃。'),
  pet(20003, '慢慢蜗', 'snail', 1, [5, 5, 0, 0], '背着小屋环岛旅行，至今还没走出海滩。'),
  pet(20004, '青叶虫', 'caterpillar', 1, [7, 0, 0, 3], '一天能啃掉三十片叶子，梦想是飞上天。', wears=['leaf']),
  pet(20005, '沙滩蟹', 'crab', 1, [3, 7, 0, 0], '举着两只大钳子，在椰树下横行霸道。'),
  pet(20006, '松果鼠', 'chipmunk', 1, [6, 0, 0, 4], '到处埋松果，忘掉的都长成了树林。'),
  pet(20007, '泡泡鱼', 'fish', 1, [0, 10, 0, 0], '吐出的泡泡能托着它在岸上散步。'),
  pet(20008, '粉团猪', 'pig', 1, [7, 0, 3, 0], '吃饱就睡，驮起人来却意外地稳当。', wears=['flower'], rideable=true),
  pet(20009, '刺球猬', 'hedgehog', 1, [8, 0, 2, 0], '一紧张就缩成刺球，顺着山坡滚远。'),
  pet(20010, '绿头鸭', 'duck', 1, [0, 6, 0, 4], '池塘里的大嗓门，什么事都要评论两句。'),
  pet(20011, '花蜜蜂', 'bee', 2, [0, 0, 3, 7], '为了守护花田，再大的对手也敢蜇。'),
  pet(20012, '岩壳龟', 'turtle', 2, [6, 4, 0, 0], '壳比礁石还硬，常被当成歇脚的石头。', rideable=true),
  pet(20013, '椰林猴', 'monkey', 2, [3, 0, 0, 7], '南岛的孩子王，扔椰子百发百中。', wears=['leaf']),

  // 北岛: pine woods and snow.
  pet(20014, '云朵羊', 'sheep', 1, [4, 0, 0, 6], '一身软毛，是北岛人过冬的指望。', rideable=true),
  pet(20015, '雪原兔', 'rabbit', 1, [0, 7, 0, 3], '往雪里一趴，就只剩两只眼睛。', 'ice', ['snow']),
  pet(20016, '摇摆企鹅', 'penguin', 2, [0, 9, 0, 1], '走路摇摇晃晃，滑起冰来谁也追不上。'),
  pet(20017, '圆圆海豹', 'seal', 2, [2, 8, 0, 0], '最爱躺在浮冰上晒肚皮。'),
  pet(20018, '筑坝狸', 'beaver', 2, [5, 5, 0, 0], '见到流水就想修一道水坝。'),
  pet(20019, '白纹獾', 'badger', 2, [8, 0, 2, 0], '个头不大，脾气却是全岛第一。'),
  pet(20020, '峭壁山羊', 'goat', 2, [6, 0, 0, 4], '再陡的悬崖，在它看来都是平路。'),
  pet(20021, '夜巡鸮', 'owl', 2, [0, 2, 0, 8], '整夜守望松林，白天谁叫也不醒。'),
  pet(20022, '松林鹿', 'deer', 2, [4, 0, 0, 6], '迷路的人跟着它，总能走出森林。', rideable=true),
  pet(20023, '贝壳獭', 'otter', 2, [0, 8, 0, 2], '随身带着一块心爱的石头，用来敲贝壳。'),
  pet(20024, '雪球怪', 'snowman', 2, [0, 8, 0, 2], '孩子们堆的雪人，在极光下活了过来。'),
  pet(20025, '厚毛野牛', 'bison', 3, [7, 0, 3, 0], '顶着暴风雪也能一步不退。', rideable=true),
  pet(20026, '长毛猛犸', 'mammoth', 3, [6, 4, 0, 0], '北岛的古老主人，脚步声像远处的雷。', rideable=true),

  // 吉鲁岛: jungle, desert and volcano.
  pet(20027, '火尾蜥', 'lizard', 2, [2, 0, 8, 0], '在滚烫的岩石上午睡，尾巴热得冒烟。', 'red'),
  pet(20028, '赤甲蚁', 'ant', 2, [5, 0, 5, 0], '能举起比自己重五十倍的火山石。', 'red'),
  pet(20029, '彩羽鹦鹉', 'parrot', 2, [0, 0, 3, 7], '学会了全岛的叫声，专门用来吓人。'),
  pet(20030, '翠鳞蛇', 'snake', 2, [6, 4, 0, 0], '挂在树上时，和藤蔓一模一样。'),
  pet(20031, '沙暴蝎', 'scorpion', 2, [6, 0, 4, 0], '藏在沙丘下面，只露出一根尾针。'),
  pet(20032, '拳击袋鼠', 'kangaroo', 2, [3, 0, 3, 4], '见到谁都想切磋三个回合。'),
  pet(20033, '渡渡鸟', 'dodo', 2, [5, 0, 0, 5], '虽然不会飞，跑起来却一点不慢。', rideable=true),
  pet(20034, '沙丘驼', 'camel', 3, [6, 0, 4, 0], '十天不喝水，照样走得从容。', rideable=true),
  pet(20035, '沼泽鳄', 'crocodile', 3, [4, 6, 0, 0], '水面上那截枯木，千万不要去踩。'),
  pet(20036, '疾风豹', 'leopard', 3, [0, 0, 3, 7], '你看到它时，那只是它的影子。', rideable=true),
  pet(20037, '铁角犀', 'rhino', 3, [9, 0, 1, 0], '认准了方向，就连山也要撞开。', rideable=true),
  pet(20038, '银背猩猩', 'gorilla', 3, [7, 0, 3, 0], '捶一捶胸口，整片雨林都安静下来。'),
  pet(20039, '丛林虎', 'tiger', 3, [2, 0, 8, 0], '吉鲁岛的霸主，额上天生一个王字。', rideable=true),

  // 精灵洞穴: crystal caves, where the spirits live.
  pet(20040, '回音蝠', 'bat', 2, [0, 0, 2, 8], '靠歌声认路，可惜总是跑调。'),
  pet(20041, '苔背龙', 'sauropod', 3, [8, 2, 0, 0], '性情温顺，背上长满了柔软的青苔。', 'green', ['leaf'], rideable=true),
  pet(20042, '清泉龙', 'sauropod', 3, [2, 8, 0, 0], '住在地下湖边，长脖子用来探路。', 'blue', ['drop'], rideable=true),
  pet(20043, '暖岩龙', 'sauropod', 3, [2, 0, 8, 0], '背上总是暖烘烘的，冬天最受欢迎。', 'red', ['flame'], rideable=true),
  pet(20044, '金砂龙', 'sauropod', 3, [2, 0, 0, 8], '走过的地方，会留下闪亮的金砂。', 'gold', ['star'], rideable=true),
  pet(20045, '紫晶龙', 'sauropod', 3, [5, 0, 5, 0], '以水晶为食，在黑暗里微微发光。', 'violet', ['gem'], rideable=true),
  pet(20046, '地精灵', 'spirit', 3, [10, 0, 0, 0], '大地孕育的精灵，用坚实的身躯守护伙伴。', 'green', rideable=true),
  pet(20047, '水精灵', 'spirit', 3, [0, 10, 0, 0], '清泉孕育的精灵，带来源源不绝的生命力。', 'blue', rideable=true),
  pet(20048, '风精灵', 'spirit', 3, [0, 0, 0, 10], '微风孕育的精灵，身手比谁都敏捷。', 'gold', rideable=true),
  pet(20049, '火精灵', 'spirit', 3, [0, 0, 10, 0], '火焰孕育的精灵，小小身体里满是斗志。', 'red', rideable=true),
  pet(20050, '雷精灵', 'spirit', 3, [0, 0, 5, 5], '风与火相撞时诞生，摸一下头发就会竖起来。', 'violet', rideable=true),
  pet(20051, '幽光蛛', 'spider', 3, [6, 0, 0, 4], '织出的网会发光，是洞穴里的路灯。', 'violet'),
  pet(20052, '洞穴幽灵', 'ghost', 3, [0, 4, 0, 6], '举着一团小火，其实只是想找人玩。', wears=['flame']),

  // 波拉岛: reefs and the deep sea.
  pet(20053, '珊瑚鱼', 'reefFish', 3, [0, 8, 0, 2], '披着一身彩纹，在珊瑚间捉迷藏。'),
  pet(20054, '气鼓豚', 'blowfish', 3, [3, 7, 0, 0], '越生气越圆，越圆越扎手。'),
  pet(20055, '弹跳虾', 'shrimp', 3, [0, 6, 4, 0], '弓身一弹，能跃过三道海浪。'),
  pet(20056, '月光水母', 'jellyfish', 3, [0, 7, 0, 3], '满月的夜里，成群浮上海面。'),
  pet(20057, '红霞鹤', 'flamingo', 3, [0, 4, 3, 3], '单脚站在浅滩上，把晚霞穿在身上。'),
  pet(20058, '巨钳龙虾', 'lobster', 3, [3, 4, 3, 0], '一对巨钳，能剪断沉船的锚链。'),
  pet(20059, '宝石蟹', 'crab', 3, [5, 5, 0, 0], '把捡来的宝石顶在头上，从不离身。', 'blue', ['gem']),
  pet(20060, '喷墨乌贼', 'squid', 3, [0, 8, 0, 2], '打不过就喷墨，打得过也喷。'),
  pet(20061, '浅湾河马', 'hippo', 3, [5, 5, 0, 0], '打个哈欠，就能吓退一群鲨鱼。', rideable=true),
  pet(20062, '逐浪海豚', 'dolphin', 4, [0, 7, 0, 3], '喜欢和帆船赛跑，从来没有输过。'),
  pet(20063, '八爪船长', 'octopus', 4, [2, 8, 0, 0], '占着一艘沉船，自封为船长。', wears=['hat']),
  pet(20064, '怒涛鲨', 'shark', 4, [0, 7, 3, 0], '背鳍划过的地方，海浪都要让路。'),
  pet(20065, '碧海鲸', 'whale', 4, [0, 10, 0, 0], '波拉岛的渔民，曾把它当成第八座岛。', rideable=true),

  // 天空岛: cliffs above the clouds.
  pet(20066, '幻彩蝶', 'butterfly', 3, [0, 2, 0, 8], '当年的青叶虫，真的飞上了天。'),
  pet(20067, '云信鸽', 'dove', 3, [0, 0, 0, 10], '在浮岛之间送信，风雨无阻。'),
  pet(20068, '报晓金鸡', 'rooster', 3, [0, 0, 6, 4], '它不啼叫，天空岛的太阳就不肯升起。', 'gold'),
  pet(20069, '云端羊驼', 'llama', 4, [3, 0, 0, 7], '踩着云朵散步，表情永远很淡定。', 'pink', ['wings'], rideable=true),
  pet(20070, '银湖天鹅', 'swan', 4, [0, 5, 0, 5], '云中湖的公主，起舞时连风都会停下。', wears=['tiara'], rideable=true),
  pet(20071, '翡翠天马', 'horse', 4, [6, 0, 0, 4], '蹄子落下的地方，会长出青草。', 'green', ['wings'], rideable=true),
  pet(20072, '碧波天马', 'horse', 4, [0, 6, 0, 4], '掠过云层时，身后跟着一场细雨。', 'blue', ['wings'], rideable=true),
  pet(20073, '烈焰天马', 'horse', 4, [0, 0, 6, 4], '天边的火烧云，是它奔跑的足迹。', 'red', ['wings'], rideable=true),
  pet(20074, '流金天马', 'horse', 4, [0, 0, 2, 8], '追着日出飞翔，比晨光先到一步。', 'gold', ['wings'], rideable=true),
  pet(20075, '紫电天马', 'horse', 4, [0, 0, 5, 5], '只在雷雨里现身，嘶鸣如同霹雳。', 'violet', ['wings'], rideable=true),
  pet(20076, '千眼孔雀', 'peacock', 4, [3, 0, 0, 7], '尾羽一展，对手就忘了出招。'),
  pet(20077, '雷霆鹰', 'eagle', 4, [0, 0, 3, 7], '从万丈高空俯冲，爪间带着闪电。', wears=['bolt']),
  pet(20078, '青云龙', 'dragon', 5, [0, 4, 0, 6], '盘踞在天空岛之巅，掌管四季的云雨。'),

  // 伊甸园: the oldest and mightiest creatures.
  pet(20079, '花冠鹿', 'deer', 4, [6, 0, 0, 4], '角上四季开花，是伊甸园的引路者。', 'pink', ['flower'], rideable=true),
  pet(20080, '星夜猫', 'cat', 4, [0, 3, 0, 7], '把夜空披在身上，走路没有一点声音。', 'night', ['moon']),
  pet(20081, '黄金甲虫', 'beetle', 4, [8, 0, 2, 0], '甲壳坚不可摧，据说能带来财运。', 'gold'),
  pet(20082, '摘星长颈鹿', 'giraffe', 4, [5, 0, 0, 5], '一抬头，就能够到最低的那颗星。', wears=['star']),
  pet(20083, '智慧古猿', 'orangutan', 4, [6, 0, 4, 0], '吃过智慧果，从此总在思考。', wears=['leaf']),
  pet(20084, '禁果灵蛇', 'snake', 4, [0, 4, 6, 0], '守着园中的果树，最会花言巧语。', 'violet', ['apple']),
  pet(20085, '熔岩蛮牛', 'ox', 4, [4, 0, 6, 0], '血管里流着岩浆，鼻孔里喷着火星。', 'red', ['flame'], rideable=true),
  pet(20086, '白玉圣象', 'elephant', 5, [7, 3, 0, 0], '驮着伊甸园的第一缕晨光而来。', 'white', ['tiara'], rideable=true),
  pet(20087, '霜牙白虎', 'tiger', 5, [0, 7, 0, 3], '一声长啸，盛夏也会落雪。', 'ice', ['snow'], rideable=true),
  pet(20088, '远古暴龙', 'rex', 5, [4, 0, 6, 0], '从世界诞生之初活到现在，依然很饿。', rideable=true),
  pet(20089, '不死凤凰', 'phoenix', 5, [0, 0, 8, 2], '每一次倒下，都会在火焰里重生。'),
  pet(20090, '创世金龙', 'dragon', 5, [5, 0, 5, 0], '传说七座岛屿，是它落下的七片鳞。', 'gold', ['halo']),

  // Rare mounts from the lucky cards.
  pet(20096, '森罗豹', 'leopard', 4, [7, 0, 0, 3], '斑纹如同树影，在林中无迹可寻。', 'green', ['leaf'], rideable=true),
  pet(20097, '寒潮豹', 'leopard', 4, [0, 7, 0, 3], '踏浪而行，脚下的海水随即成冰。', 'blue', ['snow'], rideable=true),
  pet(20098, '赤焰豹', 'leopard', 4, [0, 0, 7, 3], '奔跑起来，像一道贴地的野火。', 'red', ['flame'], rideable=true),
  pet(20099, '樱花豹', 'leopard', 4, [0, 3, 0, 7], '只在落花时节出现，转眼便无踪影。', 'pink', ['flower'], rideable=true),
  pet(20100, '暗夜豹', 'leopard', 4, [3, 0, 0, 7], '月亮升起时，才肯睁开眼睛。', 'night', ['moon'], rideable=true),

  // Rare families that can be fused.
  pet(20101, '碧岩暴龙', 'rex', 4, [8, 0, 2, 0], '跺一跺脚，山谷就多一道裂缝。', 'green', ['gem'], rideable=true),
  pet(20102, '沧浪暴龙', 'rex', 4, [0, 8, 2, 0], '爱在瀑布下冲凉，吼声盖过水声。', 'blue', ['drop'], rideable=true),
  pet(20103, '炎狱暴龙', 'rex', 4, [2, 0, 8, 0], '把火山口当作自己的澡盆。', 'red', ['flame'], rideable=true),
  pet(20104, '狂沙暴龙', 'rex', 4, [2, 0, 0, 8], '尾巴一扫，便卷起漫天黄沙。', 'gold', ['star'], rideable=true),
  pet(20105, '紫雷暴龙', 'rex', 4, [0, 0, 5, 5], '被雷劈过九次，一次比一次精神。', 'violet', ['bolt'], rideable=true),
  pet(20106, '青木鹰', 'eagle', 4, [6, 0, 0, 4], '把巢筑在世界上最高的树顶。', 'green'),
  pet(20107, '苍海鹰', 'eagle', 4, [0, 6, 0, 4], '能连续飞越七片海，不必落脚。', 'blue'),
  pet(20108, '赤羽鹰', 'eagle', 4, [0, 0, 6, 4], '落下的每根羽毛，都是一粒火种。', 'red'),
  pet(20109, '金翎鹰', 'eagle', 4, [0, 0, 0, 10], '双翼一振，就是一场大风。', 'gold'),
  pet(20110, '暮影鹰', 'eagle', 4, [3, 0, 0, 7], '总在黄昏出猎，与暮色融为一体。', 'violet'),
  pet(20111, '大地精灵王', 'king', 5, [10, 0, 0, 0], '群山与森林的君主，沉默而可靠。', 'green'),
  pet(20112, '光明精灵王', 'king', 5, [0, 0, 5, 5], '守护七座岛屿的光，指引着每一位勇者。', 'white'),
  pet(20113, '碧海精灵王', 'king', 5, [0, 10, 0, 0], '潮起潮落，都听从他的权杖。', 'blue'),
  pet(20114, '黑暗精灵王', 'king', 5, [5, 0, 5, 0], '从封印中苏醒，想让世界陷入永夜。', 'night'),
  pet(20115, '烈焰精灵王', 'king', 5, [0, 0, 10, 0], '世间的第一簇火，由他亲手点燃。', 'red'),

  // The special pet, whose evolved form is 20225.
  pet(20125, '玛蕾菲雅', 'fairy', 5, [0, 5, 0, 5], '沉睡在雕像里的精灵少女，只吃勾玉。', 'pink'),

  // What fusing gives.
  pet(20126, '森泉大精灵', 'greatSpirit', 5, [5, 5, 0, 0], '大地与清泉相融，所到之处万物生长。', 'green'),
  pet(20127, '冰风大精灵', 'greatSpirit', 5, [0, 5, 0, 5], '流水与疾风相融，化作漫天飞雪。', 'ice'),
  pet(20128, '炎雷大精灵', 'greatSpirit', 5, [0, 0, 6, 4], '烈火与雷电相融，一击便照亮夜空。', 'red'),
  pet(20131, '圣光天马', 'horse', 5, [0, 4, 0, 6], '只有心地纯净的人，才看得见它。', 'white', ['wings', 'halo'], rideable=true),
  pet(20132, '霜华天马', 'horse', 5, [0, 8, 0, 2], '双翼洒下的冰晶，织成了极光。', 'ice', ['wings', 'snow'], rideable=true),
  pet(20133, '绯樱天马', 'horse', 5, [0, 0, 6, 4], '它飞过哪里，春天就跟到哪里。', 'pink', ['wings', 'flower'], rideable=true),
  pet(20136, '翠羽神凰', 'phoenix', 5, [6, 0, 0, 4], '栖息过的枯木，都会重新发芽。', 'green'),
  pet(20137, '冰晶神凰', 'phoenix', 5, [0, 7, 0, 3], '在万年冰川里涅槃的神鸟。', 'blue'),
  pet(20138, '紫霄神凰', 'phoenix', 5, [0, 0, 5, 5], '沐浴九天雷火，鸣声传遍七岛。', 'violet'),
  pet(20141, '沧海龙王', 'dragon', 5, [0, 8, 0, 2], '翻一个身，四海都要涨潮。', 'blue', ['crown']),
  pet(20142, '赤炎龙王', 'dragon', 5, [2, 0, 8, 0], '吐息能把整座山烧成琉璃。', 'red', ['crown']),
  pet(20143, '紫霆龙王', 'dragon', 5, [0, 0, 4, 6], '天上的雷声，是它在清嗓子。', 'violet', ['crown']),

  // Festival and event pets.
  pet(20196, '翡翠飞虎', 'tiger', 5, [7, 0, 0, 3], '如虎添翼，说的就是它。', 'green', ['wings'], rideable=true),
  pet(20197, '苍蓝飞虎', 'tiger', 5, [0, 7, 0, 3], '在海天之间巡游，从不沾湿爪子。', 'blue', ['wings'], rideable=true),
  pet(20198, '月华飞虎', 'tiger', 5, [0, 3, 0, 7], '每逢中秋，踏着月光来到人间。', 'white', ['wings', 'moon'], rideable=true),
  pet(20199, '赤霞飞虎', 'tiger', 5, [0, 0, 7, 3], '披着晚霞出巡，百兽纷纷低头。', 'red', ['wings'], rideable=true),
  pet(20200, '紫宸飞虎', 'tiger', 5, [5, 0, 5, 0], '镇守星宫大门的神兽。', 'violet', ['wings'], rideable=true),
  pet(20201, '光明之影', 'ghost', 5, [0, 0, 5, 5], '光明精灵王落下的影子，一直独来独往。', 'gold', ['halo']),
  pet(20202, '黑蛙', 'frog', 5, [4, 6, 0, 0], '精灵废墟的住客，一跳就能越过城墙。', 'night', rideable=true),
  pet(20206, '鲁比', 'cat', 5, [0, 0, 8, 2], '头顶红宝石的灵猫，只在庆典时露面。', 'red', ['gem']),
  pet(20207, '孤光鸮', 'owl', 5, [0, 4, 0, 6], '独自守着一颗星，守了一千年。', 'gold', ['star']),
  pet(20211, '捣药玉兔', 'rabbit', 5, [4, 6, 0, 0], '从月宫溜下来，身上带着桂花香。', 'gold', ['moon']),
  pet(20212, '桂月神鹿', 'deer', 5, [3, 0, 0, 7], '鹿角是月桂的枝条，夜里洒下清辉。', 'gold', ['moon'], rideable=true),

  // The wolves, which can take a super form in a fight.
  pet(20216, '苍林狼', 'wolf', 5, [7, 0, 0, 3], '森林的头狼，发怒时会唤醒远古之力。', 'green', rideable=true),
  pet(20217, '冰原狼', 'wolf', 5, [0, 7, 0, 3], '冰原的头狼，发怒时会唤醒远古之力。', 'blue', rideable=true),
  pet(20218, '赤焰狼', 'wolf', 5, [0, 0, 7, 3], '火山的头狼，发怒时会唤醒远古之力。', 'red', rideable=true),
  pet(20219, '孤月狼', 'wolf', 5, [0, 0, 3, 7], '独行的银狼，发怒时会唤醒远古之力。', 'white', rideable=true),

  // The rarest results of fusing, and the last legends.
  pet(20220, '永夜天马', 'horse', 5, [5, 0, 0, 5], '拉着夜幕飞过天空，鬃毛里藏着星星。', 'night', ['wings', 'moon'], rideable=true),
  pet(20221, '圣辉龙神', 'dragon', 5, [0, 5, 0, 5], '光明的化身，鳞片亮如白昼。', 'white', ['halo']),
  pet(20222, '冥渊龙神', 'dragon', 5, [5, 0, 5, 0], '黑暗的化身，连星光也会被它吞没。', 'night', ['moon']),
  pet(20223, '霜翼龙皇', 'rex', 5, [0, 7, 0, 3], '长出双翼的暴龙之皇，统治着冰封的天空。', 'ice', ['wings', 'crown'], rideable=true),
  pet(20224, '暗翼龙皇', 'rex', 5, [3, 0, 7, 0], '长出双翼的暴龙之皇，展翅便遮住太阳。', 'night', ['wings', 'crown'], rideable=true),
  pet(20225, '圣·玛蕾菲雅', 'fairy', 5, [0, 5, 0, 5], '找回了全部记忆的玛蕾菲雅，羽翼闪着金光。', 'gold'),
  pet(20226, '云海鲲', 'whale', 5, [0, 5, 0, 5], '游在云海里的巨鲸，从不落到地面。', 'violet', ['wings']),
]

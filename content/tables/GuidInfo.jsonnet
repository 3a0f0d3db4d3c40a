// The tutorials' dialogue: tutorial -> step -> lines. The box holds two rows of 18 characters, and
// a step's last line stays in view while the finger points, so that one says what to tap.

local voice(speaker, text) = speaker + '_' + (1 + std.length(text) % 3);

local light(text) = { type_: 2, info_: text, music_: voice('light', text) };
local dark(text) = { type_: 3, info_: text, music_: voice('dark', text) };
local hero(boy, girl=boy) = {
  type_: 1,
  info_: boy,
  boy_: { info_: boy, music_: voice('boy', boy) },
  girl_: { info_: girl, music_: voice('girl', girl) },
};

{
  creatPlayer: {
    // A tap on line 13 reveals the looks to choose from.
    start_creatPlayer: [
      light('醒一醒，远方来的孩子……'),
      hero('这是哪儿？是你在叫我吗？'),
      light('这里是梦的海岸。我是光明精灵王。'),
      dark('哼，这就是你找来的救兵？'),
      hero('是你打碎了自然之心！'),
      dark('人人都爱白天，谁又记得黑夜？'),
      light('弟弟，我从来没有忘记你。'),
      dark('晚了！碎片已经散落在七座岛上。'),
      hero('那我就一片一片找回来。'),
      dark('口气不小。我在最后一座岛等你！'),
      light('他只是太孤单了……请带他回家。'),
      hero('放心，交给我吧！'),
      light('谢谢你。看，天就要亮了——'),
      light('让我看看你的模样，再告诉我你的名字吧。'),
    ],
    creatPlayer_choosePet: [
      light('真是个好名字！旅途漫长，你还需要一位伙伴。'),
      hero('哇，它们看起来都好厉害！', '哇，它们都好可爱！'),
      light('地、水、火、风各有所长，选你最喜欢的那一位吧。'),
    ],
  },

  newuser: {
    equipmentpage: [
      light('欢迎来到南岛！出发之前，先做好准备吧。'),
      hero('我已经等不及啦！', '嗯，要从哪里开始呢？'),
      light('点一下「装备」，看看现在的自己。'),
    ],
    setpoint: [light('升级会带来天赋点，你还有一些没用呢。点这里去分配吧。')],
    autosetpoint: [light('先选一种类型，比如「攻击型」，再点「确认加点」并确定。')],
    attackEquip: [
      hero('总不能空着手去冒险吧？', '我还缺一件趁手的武器呢。'),
      light('早就替你备好啦。点一下右手的装备格。'),
    ],
    exchange_attackEquip: [light('评分最高的排在最前面，点「选择」装备上吧。')],
    start_battle: [
      light('真精神！现在去野外认识些新朋友吧。'),
      light('点一下「战斗」。'),
    ],
    start_hunting: [
      light('战斗会自动进行，你离开时也不会停下。'),
      light('听，草丛里有动静！点「捕猎」试试看。'),
    ],
    hunting_getPet: [
      hero('抓到了！', '呀，抓到了！'),
      light('它好像很喜欢你！收下它，再点右上角离开吧。'),
    ],
    start_setPet: [light('冒险可少不了伙伴。点「宠物」去看看它们吧。')],
    setPet_chooseOnePet_1st: [light('这个小家伙正跃跃欲试呢，点一下它。')],
    setPet_setFight_1st: [light('这里能看到它的本领。点这里，让它出战吧。')],
    setPet_onFight_1st: [light('把它放在第一个出战位上。')],
    setPet_chooseOnePet_2st: [light('你可以同时带两只宠物，再选一只吧。')],
    setPet_setFight_2st: [light('和刚才一样，让它也出战。')],
    setPet_onFight_2st: [light('第二个出战位正空着，就放在这里。')],
    start_bossBattle: [
      hero('队伍集合完毕！', '大家都到齐啦！'),
      light('回到「战斗」，看看伙伴们的身手吧。'),
    ],
    bossBattle_findBoss: [
      light('每个地方都有一位首领，守着自然之心的碎片。'),
      light('打开地图，就能找到它们。'),
    ],
    bossBattle_newUserEnd: [
      light('打败首领，就能前往下一个地方。打不过也别急，歇一歇再来。'),
      hero('七座岛，我来啦！', '我们一定会把碎片都找回来！'),
      light('去吧，我的光会一直陪着你。'),
    ],
  },

  pvp: {
    start_pvpPage: [
      light('这里是竞技场，勇者们在此切磋，名次越高奖励越多。'),
      hero('我要拿第一！', '我可不会输给别人！'),
      light('竞技场有自己的阵容，先点这里安排宠物。'),
    ],
    setPVPPet_pickPet_1st: [light('点这里，挑一只参赛的宠物。')],
    setPVPPet_chooseOnePet_1st: [light('就选排在最前面的这一只吧。')],
    setPVPPet_setFight_1st: [light('让它站上第一个位置。')],
    setPVPPet_pickPet_2st: [light('还有一个空位，再去挑一只。')],
    setPVPPet_chooseOnePet_2st: [light('这一只也很可靠，选它吧。')],
    setPVPPet_setFight_2st: [light('让它站上第二个位置，阵容就齐了。')],
    setPVPPet_End: [
      light('准备好了！挑一位对手，去试试身手吧。'),
      hero('看我的！', '我们会加油的！'),
    ],
  },

  smelt: {
    start_smelt: [
      hero('背包里的旧装备快堆不下了……'),
      light('熔炉能把它们变成熔炼值。点这里自动挑选。'),
    ],
    smelt_doSmelt: [light('品质最低的已经放好了，开始熔炼吧！')],
    start_forge: [light('攒下的熔炼值能打造新装备，去看看吧。')],
    forge_doForgeEquipment: [light('看中了这一件，就点这里把它打造出来。')],
    forge_End: [
      light('熔炼值不够时，多熔炼些旧装备就好。'),
      hero('原来旧装备也是宝贝！', '一件都不会浪费啦！'),
    ],
  },

  luckCard: {
    start_luckCard: [
      light('这些卡片里，藏着等待相遇的伙伴。'),
      light('先从这一张开始，试试手气吧。'),
    ],
    luckCard_pickOneTime: [light('在心里许个愿，然后抽一次。')],
    luckCard_End: [
      hero('会是谁呢？', '好期待呀！'),
      light('每次相遇都是缘分，记得常来看看。'),
    ],
  },
}

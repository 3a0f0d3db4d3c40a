#include "app/ui/msg_box.h"
#include "app/ui/net_loading.h"
#include "tour/features.h"
#include "tour/tour.h"

namespace vaxo {

/// The forms of the shared dialogs and notices, side by side with no page of their own.
void tourSharedUi(Tour& tour) {
  Driver& game = tour.start();
  game.wait(1);

  confirmPayment(*app, "你确定花费30钻石继续一次捕猎么?", [] {}).setHideBtnCb("详情", {});
  tour.shot("shared_message_box");
  game.tap(Selector("Btn_Cancel").in("msg_box"));

  app->showNotic("等级太低,10级后才能参与竞技");
  app->showNotic("10秒内再按一次返回键立即退出", APP_NOTIC_YELLO);
  app->showArrNotic({{"战斗胜利", NoticeColor::GREEN}, {"获得 石币 x120", NoticeColor::YELLOW}});
  game.wait(0.5);
  tour.shot("shared_notices");
  game.wait(5);

  auto& loading = showNewPage<NetLoading>();
  loading.setTitleString("人物数据正在努力加载中...");
  loading.showBackdrop();
  loading.setTxtNoticeShow();
  game.wait(0.3);
  tour.shot("shared_loading");
}

}  // namespace vaxo

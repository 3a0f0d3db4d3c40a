/*
 * Fills one mailbox row from a mail record and carries out the taps on its two buttons. updateUI
 * keeps a copy of the record and its tab, and a tap works from that copy, so a row that was never
 * filled ignores taps. The mail's type decides the path: deletion, an answer to a friend or family
 * request, or a revenge fight. The server's answer may come after the row has been given another
 * mail, so each request carries the id and tab it began with and hands those to deleteMsg_.
 */
#include "app/pages/social/mail_item_content.h"

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/config/pictures.h"
#include "app/controller/battle_logic.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/model/qz_manager.h"
#include "app/my_app.h"
#include "app/routes.h"
#include "app/ui/msg_box.h"
#include "engine/core/random.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

// Applied on top of the portrait's box, so a box 90 wide gives a picture 60 wide.
constexpr float kPortraitScale = 2.f / 3;
constexpr float kIconSide = 52;

/// Whether a type is answered by two buttons, the second of which accepts or avenges.
bool hasSecondButton(MailType type) {
  return type == MailType::pvp || type == MailType::friend_ || type == MailType::familyreq;
}

// Robberies, plain texts and family notices fall to the default, as their first button only
// deletes.
std::string firstTitle(MailType type) {
  switch (type) {
    case MailType::friend_:
    case MailType::familyreq:
      return "拒绝";
    case MailType::gift:
      return "领取";
    default:
      return "删除";
  }
}

// Level 0 reads "未知级", level 35 reads "35级". The rebirths choose the colour alone.
void showLevel(Label& label, int level, int rebirths) {
  label.setText((level > 0 ? std::to_string(level) : "未知") + "级");
  label.setColor(REIN_TXT_COLOR(rebirths));
}

}  // namespace

// firstY_ and secondY_ are read here, before updateUI first moves a button, so they hold the
// layout's own heights. They are initialised from first_ and second_ and must stay declared after
// them.
MailItemContent::MailItemContent(Removal deleteMsg, Callback close)
    : CCSConNode("mailbox_item"),
      deleteMsg_(std::move(deleteMsg)),
      close_(std::move(close)),
      first_(control<Button>("Btn_Delete")),
      second_(control<Button>("Btn_Avenge")),
      firstY_(first_.position().y),
      secondY_(second_.position().y),
      portraitBox_(control("Player_ICON").size()) {
  onClick(first_, [this] { firstAction(); });
  onClick(second_, [this] { secondAction(); });
}

void MailItemContent::updateUI(const MailRecord& mail, MailTab tab) {
  mail_ = mail;
  tab_ = tab;
  const bool two = hasSecondButton(mail.type);
  first_.setTitle(firstTitle(mail.type));
  // Worked out from the saved heights, not the present one, so that repeated updates don't make
  // the button drift. With heights 60 and 20 a lone button stands at 40, and returns to 60 when
  // the row next needs two.
  first_.setPosition({first_.position().x, two ? firstY_ : (firstY_ + secondY_) / 2});
  second_.setVisible(two);
  second_.setTitle(mail.type == MailType::pvp ? "复仇" : "接受");

  auto& portrait = control<Sprite>("Player_ICON");
  auto& badge = control<Sprite>("Self_VIP_Level");
  auto& level = control<Label>("Player_Level");
  const Player& player = *app->player;
  // A family notice is drawn with the player's own VIP badge, level and rebirths instead of the
  // mail's.
  const bool own = mail.type == MailType::familynotic;
  const bool aboutRole = two || own;
  if (aboutRole) {
    portrait.setImage(player.getRoleIconImage(own ? std::nullopt : mail.face));
    // Both branches set size and scale, since the same sprite may have shown the other kind of
    // picture for the row's previous mail.
    portrait.setSize(portraitBox_);
    portrait.setScale(kPortraitScale);
  } else {
    // The system's mail has no sender to picture, so its kind is shown.
    portrait.setImage(ROOT_DIRECTORY +
                      (mail.type == MailType::gift ? "kit/icon_gift.png" : "kit/icon_mail.png"));
    portrait.setSize({kIconSide, kIconSide});
    portrait.setScale(1);
  }
  badge.setVisible(aboutRole);
  level.setVisible(aboutRole);
  if (aboutRole) {
    badge.setImage(VIPICON(own ? player.vip : mail.vip));
    showLevel(level, own ? player.level : mail.level, own ? player.reincarnation : mail.rein);
  }

  const int sayings = sayingsOf(mail.type);
  // Drawn anew on each update, so the saying under a mail can change whenever the page is redrawn.
  // Types without sayings skip the draw, whose upper bound would be -1.
  const int line = sayings > 0 ? Random::current().between(0, sayings - 1) : 0;
  control<Label>("Mes_Detail").setText(mailText(mail, line));
}

void MailItemContent::firstAction() {
  if (!mail_) return;
  // A copy, because updateUI may put another mail into mail_ before the player answers the
  // question or the work below is done.
  const MailRecord mail = *mail_;
  switch (mail.type) {
    case MailType::friend_:
      // The cast drops what confirm returns, as this method returns nothing. The refusal is sent
      // only from the callback.
      return void(confirm(*this, "你是否确认拒绝远方朋友的好友申请\n(该操作不可恢复)",
                          [this, mail] { answerFriend(mail, false); }));
    case MailType::familyreq:
      return void(confirm(*this, "你是否确认拒绝远方朋友的家族申请\n(该操作不可恢复)",
                          [this, mail] { answerFamily(mail, false); }));
    default:
      return deleteMail(mail);
  }
}

void MailItemContent::secondAction() {
  if (!mail_) return;
  const MailRecord mail = *mail_;
  switch (mail.type) {
    case MailType::pvp:
      return avenge(mail);
    case MailType::friend_:
      return answerFriend(mail, true);
    case MailType::familyreq:
      return answerFamily(mail, true);
    // The second button is hidden for the other types, so there is nothing to do.
    default:
      return;
  }
}

// Also the way a gift is collected: its "领取" button ends here, and the notice lists the rewards
// held in the mail record, not any taken from the answer.
void MailItemContent::deleteMail(const MailRecord& mail) {
  // Done before the request goes out, so it doesn't depend on the deletion's success.
  if (mail.type == MailType::familynotic) routes::forgetOwnFamily();
  app->player->DeleteMailInfo(
      mail.msgid, whileAlive([this, mail, tab = tab_] {
        if (mail.type == MailType::gift) {
          std::vector<NoticeLine> lines;
          for (const RewardEntry& entry : mail.out) {
            lines.push_back({fmt::format("你获得 {} X {}",
                                         QZManager::current().getNameByQZ(entry.QZID), entry.COUNT),
                             NoticeColor::YELLOW});
          }
          app->showArrNotic(lines);
        } else {
          app->showNotic("邮件删除成功");
        }
        deleteMsg_(tab, mail.msgid);
      }));
}

void MailItemContent::answerFriend(const MailRecord& mail, bool accept) {
  app->player->readFriendReq(
      mail.msgid, accept,
      whileAlive([this, accept, msgid = mail.msgid, tab = tab_](const Result<Json>& answer) {
        // The row has no other way out, so it goes whatever was said. Only a failed acceptance
        // is told: a refusal that failed leaves the player where a refusal would.
        if (!answer && accept) app->showNotic(answer.error());
        deleteMsg_(tab, msgid);
      }));
}

// Unlike a friend request, a failed answer keeps the row, for a refusal as well, so the player can
// try again.
void MailItemContent::answerFamily(const MailRecord& mail, bool accept) {
  const MemberDeal deal = accept ? MemberDeal::kAccept : MemberDeal::kReject;
  app->player->serverForFamilyMemberDeal(
      mail.msgid, deal, whileAlive([this, mail, accept, tab = tab_](const Result<Json>& answer) {
        if (!answer) return app->showNotic(answer.error());
        if (accept) {
          app->showArrNotic({{"【" + mail.name + "】成为你的家族一员啦", NoticeColor::YELLOW}});
          // Needed for an acceptance only, since a refusal adds no member to the family.
          routes::forgetOwnFamily();
        }
        deleteMsg_(tab, mail.msgid);
      }));
}

// The fight must be accepted before the mailbox is asked to close; if setNextFight refuses, the
// player stays where they were. The avenged mark is checked first, so a mail already avenged never
// reaches the battle.
void MailItemContent::avenge(const MailRecord& mail) {
  if (mail.avenged) return app->showNotic("你已复仇,请删除此邮件");
  if (!app->battle->setNextFight(FightType::VENAGE, mail.msgid)) return;
  close_();
  app->game_logic->ShowPage(TabId::battle_page);
}

}  // namespace vaxo

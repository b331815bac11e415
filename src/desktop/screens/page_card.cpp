// The cards that stand in for the host app's own pages.

#include <algorithm>

#include "desktop/screens/cards.h"

namespace fp {
namespace {

// Holds both languages; which one is shown is decided when a card is built, as Phrase::Text reads
// the flavour at each call.
struct Page {
  std::string_view name;
  const char* picture;
  Phrase title, headline, message;
};

constexpr Phrase kPhoneOnly{"Only on the phone", "仅限手机"};
constexpr Phrase kNotHere{
    "This page belongs to the phone app. There is nothing to do here on a desktop.",
    "此页面属于手机应用，电脑上无需任何操作。"};

// The "…" of the first page stands until HostScreens::ShowBalance writes the balance over it.
// ShowPage compares with the same name, so the two must change together.
constexpr Page kPages[] = {
    {"bonus_cash", "Icon/cash", {"Bonus cash", "现金奖励"}, {"…", "…"}, kPlayMoney},
    {"rate_app",
     "Kit/star",
     {"Rate Flinderpop", "给我们评分"},
     {"Thanks for playing!", "感谢游玩！"},
     {"On a phone this opens the app store. Here, just enjoy the next level.",
      "在手机上会打开应用商店。在这里，请继续享受下一关吧。"}},
    {"privacy_policy",
     "Icon/lock",
     {"Privacy", "隐私政策"},
     {"Your data", "你的数据"},
     {"Your progress is kept in the data folder on this computer.",
      "你的进度保存在本机的数据文件夹中。"}},
    {"lucky_slot", "Icon/coins_large", {"Lucky slot", "幸运老虎机"}, kPhoneOnly, kNotHere},
    {"scratch_card", "Icon/coins_medium", {"Scratch card", "刮刮卡"}, kPhoneOnly, kNotHere},
    {"zuv_redeem", "Icon/coins_small", {"Redeem", "兑换"}, kPhoneOnly, kPlayMoney},
    {"invite", "Icon/heart", {"Invite friends", "邀请好友"}, kPhoneOnly, kNotHere},
    {"offerwall", "Host/store", {"Offers", "任务墙"}, kPhoneOnly, kNotHere},
};
// Kept out of `kPages`, so its empty name is not part of the search.
constexpr Page kOtherPage{"", "Icon/elf", {"Host app", "宿主应用"}, kPhoneOnly, kNotHere};

}  // namespace

// The name must match exactly: "invite" gets the heart and its own title, while a name that is not
// in the table gets the general page. The headline is returned so that the caller can replace its
// text later.
Text& BuildPageCard(HostCard& card, const std::string& name) {
  const Page* found = std::ranges::find(kPages, name, &Page::name);
  const Page& page = found != std::end(kPages) ? *found : kOtherPage;
  card.HideGame();
  card.Title(page.title);
  card.Picture(page.picture);
  card.Message(page.message);
  card.Button({"Back to game", "返回游戏"}, kit::Green);
  return card.Headline(page.headline.Text());
}

}  // namespace fp

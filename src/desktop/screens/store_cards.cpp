// The test store, where everything is paid for with play money.

#include "desktop/host/desktop_host.h"
#include "desktop/screens/cards.h"
#include "framework/data/shop_tables.h"

namespace fp {
namespace {

// Ready to be shown: the name is in the player's language and the price has its sign.
struct Product {
  std::string id, name, picture, price;
};

struct Extra {
  PurchaseKey row;
  const char* picture;
  Phrase name;
};

// The store lists these in this order.
constexpr Extra kExtras[] = {
    {PurchaseKey::Piggybank, "Map/piggy_bank", {"Piggy bank", "存钱罐"}},
    {PurchaseKey::Lives5, "Icon/heart", {"5 lives", "5点生命"}},
    {PurchaseKey::Twohourslivs, "Icon/heart_120_minutes", {"2 hours of lives", "2小时无限生命"}},
};

// Whether or not the table's cell carries the currency's sign.
template <class Column, class Row>
std::string PriceOf(const Row& row) {
  const bool overseas = TambrelAppEnvironment::isOversea;
  const std::string sign = overseas ? "$" : "￥";
  // Any sign in the cell is taken out before one is put in front, so "4.99" and "$4.99" both
  // become "$4.99".
  return sign + ReplaceAll(row[overseas ? Column::iMoney : Column::RMB], sign, "");
}

Product Describe(const Extra& extra) {
  const auto row = DataPurchase::Instance().GetContentByKey(extra.row);
  return {row[PurchaseType::GooglePay], extra.name.Text(), extra.picture,
          PriceOf<PurchaseType>(row)};
}

Product Describe(PayGoldKey key) {
  constexpr Phrase kBundle{"Bundle", "礼包"}, kGold{" gold", "金币"};
  const auto row = DataPayGold::Instance().GetContentByKey(key);
  // This rests on the order of the enum: the keys before this one are bundles, and from it on they
  // are plain gold, named by their amount, such as "1000 gold" for a cell of "1000".
  const bool isBundle = key < PayGoldKey::Bubble_9999_01;
  return {row[PayGoldType::GooglePay],
          isBundle ? kBundle.Text() : row[PayGoldType::iGold] + kGold.Text(),
          isBundle ? "Icon/coins_large" : "Icon/coins_medium", PriceOf<PayGoldType>(row)};
}

Product FindProduct(const std::string& id) {
  for (const Extra& extra : kExtras) {
    if (Product product = Describe(extra); product.id == id) return product;
  }
  for (const PayGoldKey key : DataPayGold::Keys()) {
    if (Product product = Describe(key); product.id == id) return product;
  }
  // An id that no table knows still gets a card, with the id as its name and no price, so the
  // purchase can be answered.
  return {id, id, "Host/store", ""};
}

}  // namespace

void BuildPurchaseCard(HostCard& card, const std::string& productId) {
  const Product product = FindProduct(productId);
  card.Title(kTestStore);
  card.Picture(product.picture);
  card.Headline(product.name + "   " + product.price);
  card.Message(kPlayMoney);
  // Set before the Cancel button is made, because the button is given the function as it is at
  // that moment. Cancel and the back key thus both report the purchase as unpaid. The id is
  // captured by value, since the handlers run after this call has returned.
  card.onBack = [productId] { DesktopHost::ReportPurchase(productId, /*paid=*/false); };
  card.Button({"Cancel", "取消"}, kit::Pink, -132, card.onBack);
  card.Button({"Buy", "购买"}, kit::Green, 132,
              [productId] { DesktopHost::ReportPurchase(productId, /*paid=*/true); });
}

void BuildStoreCard(HostCard& card, std::function<void(const std::string& productId)> chosen) {
  constexpr Vec2 kRowSize{530, 104};
  card.Title(kTestStore);
  // The rows stand 112 apart, at 192, 80 and -32. A fourth would be at -144, on top of the message
  // at -152.
  float y = 192;
  for (const Extra& extra : kExtras) {
    const Product product = Describe(extra);
    GameObject& row = kit::Panel(card.Panel(), extra.name.english, "Kit/card", {0, y}, kRowSize);
    kit::Icon(row, "Picture", product.picture, {-208, 3}, 80);
    kit::Label(row, "Name", {-38, 3}, {240, 50}, kit::LeftAligned(kit::Plain(30)), product.name);
    kit::Button(row, "Choose", kit::Blue, {168, 5}, {156, 64})
        .OnClick([&card, chosen, id = product.id] {
          // In HostScreens this only queues the purchase card, and closing the store makes room
          // for it.
          chosen(id);
          card.Close();
        })
        .Label("Price", product.price);
    y -= kRowSize.y + 8;
  }
  card.Message(kPlayMoney).gameObject().SetAnchoredPosition({0, -152});
  card.Button({"Close", "关闭"}, kit::Pink);
}

}  // namespace fp

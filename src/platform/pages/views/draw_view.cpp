// The draw page.
#include "engine/scene/template.h"
#include "platform/pages/draw_page.h"
#include "platform/pages/pages_controller.h"
#include "platform/pages/views/page_pieces.h"
#include "platform/pages/views/page_views.h"

namespace fp {
namespace {

// The grid in BuildDrawPage steps by 180 and 282, which leaves gaps of 8 and 12 between cards of
// this size.
constexpr Vec2 kCard{172, 270};

// Dresses a card once it has its number. A prize's name is that of its icon.
class PrizeFace : public Component {
  void Start() override {
    const auto& prizes = DrawSystem::GetDrawConfig();
    const size_t number = Get<DrawItemController>()->RewardNumber();
    // A number beyond the table leaves the card without a prize instead of reading past the end.
    // As the number is unsigned here, a negative one would turn huge and stop here too.
    if (number >= prizes.size()) return;
    const DrawItemConfig& prize = prizes[number];
    GameObject& card = gameObject();
    kit::Icon(card, "Prize", {}, {0, 62}, 120).sprite = Sprite::Find("Icon/" + prize.name);
    kit::Badge(card, "Limit", kit::Pink, {58, 108}, 44).Label().text = std::to_string(prize.limit);
    kit::Pill(card, "Price", "Icon/coin", {6, -24}, {124, 38}).text = std::to_string(prize.price);
  }
};

void BuildCard(GameObject& card) {
  card.SetSize(kCard).Add<Image>(Sprite("Kit/card"));
  DrawItemController& item = card.Add<DrawItemController>();
  // PrizeFace looks up the DrawItemController on its own object, so the two components have to sit
  // on the same card.
  card.Add<PrizeFace>();
  kit::Rays(card, {0, 60}, 170);
  page::Say(page::Audible(kit::Button(card, "DrawButton", kit::Green, {0, -86}, {140, 56}))
                .OnClick(item, &DrawItemController::Draw)
                .Label(),
            page_text::kDraw);
}

void BuildDrawPage(DrawController& draw) {
  kit::Dialog dialog = page::Dialog(page::Screen(draw), {648, 860});
  GameObject& cards = page::Showcase(dialog, {0, 30}, {572, 600});
  draw.itemsContanier = kit::Group(cards, "itemsContanier");
  // Card 4, counting from 0, lands in column 1 of row 1, at -180 + 180 = 0 and 140 - 282 = -142.
  // Two rows of three fit the showcase of 572 by 600: the lowest edge is -142 - 135 = -277, within
  // its -300.
  draw.itemsContanier->Add<page::Grid>(Vec2{-180, 140}, Vec2{180, -282}, 3);
  draw.item = Template("item", BuildCard).Instantiate(draw.itemsContanier);
  page::Say(dialog.Title(), page_text::kLuckyDraw);
  page::Audible(dialog.Close()).OnClick(draw, &DrawController::Hide);

  const auto add = [&](const char* name, float x, page_text::Number caption, auto action) {
    kit::Control button = page::Audible(kit::Button(dialog, name, kit::Blue, {x, -330}, {220, 72}));
    page::Say(button.OnClick(draw, action).Label(), caption);
  };
  // The buttons are 220 wide, so centres at -124 and 124 leave 28 between them.
  add("RecordButton", -124, page_text::kRecords, &DrawController::ShowRecord);
  add("RulesButton", 124, page_text::kRules, &DrawController::ShowRules);
}

}  // namespace

void RegisterDrawView() { Template::Register(PagesController::kDrawCanvas, BuildDrawPage); }

}  // namespace fp

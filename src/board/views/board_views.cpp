/*
 * Builds the board's objects in code: builders for cells, bubbles and score texts are registered
 * under template paths, and a separate call creates the sprite store and the GameManager with its
 * containers. The builders also fill the component's own references, such as a bubble's renderers,
 * so code using those does not have to search for children.
 */
#include "board/views/board_views.h"

#include "board/box_obj.h"
#include "board/bubble_obj.h"
#include "board/game_manager.h"
#include "board/layers.h"
#include "board/score_text.h"
#include "engine/scene/template.h"
#include "framework/core/res_manage.h"
#include "framework/ui/kit/style.h"

namespace fp {
namespace {

constexpr int kBubbleSprites = 43, kCoverSprites = 4;
constexpr int kCoverOrder = 8;

std::vector<Sprite> NumberedSprites(const std::string& folder, int count) {
  std::vector<Sprite> sprites;
  // Files count from 1 and the vector from 0, so "Bubble/1" is at index 0. The count must match
  // the numbered files.
  for (int n = 1; n <= count; ++n) sprites.emplace_back(folder + std::to_string(n));
  return sprites;
}

void BuildBox(BoxObj& box) { box.gameObject().Add<BoxPool>(); }

void BuildBubble(BubbleObj& bubble) {
  GameObject& root = bubble.gameObject();
  root.Add<BubblePool>();
  // Physics is off at first, so a bubble stays where it is put until its body is enabled.
  root.Add<Rigidbody>().SetEnabled(false);
  root.AddChild("Collider").Add<CircleCollider>(0.4f, layer::kBubble);
  bubble.render = root.AddChild("Sprite").Add<SpriteRenderer>();
  bubble.FXParent = root.AddChild("FXParent");
  // The cover has its own renderer and sorting order, so it can change without touching the
  // bubble's sprite.
  bubble.topRender =
      root.AddChild("Top").SetScale(0.25f).Add<SpriteRenderer>(Sprite(), kCoverOrder);
}

void BuildScoreText(ScoreText& text) {
  text.gameObject().Add<PoolObject>();
  text.pointsStyle = kit::Outlined(30, Rgb(0x6b2fb8));
  // The shadow is taken off for points; praise keeps what Outlined gives.
  text.pointsStyle.shadow = 0;
  text.praiseStyle = kit::Outlined(60, Rgb(0x6e0f48), Rgb(0xffe75e));
  text.scoreText = text.gameObject().Add<Text>("", text.pointsStyle);
}

}  // namespace

void RegisterBoardViews() {
  layer::DeclareMeetings();
  Template::Register("Obj/GameObj/Box", BuildBox);
  Template::Register("Obj/GameObj/Bubble", BuildBubble);
  Template::Register("GameScene/ScoreText", BuildScoreText);
}

void BuildBoard(GameObject& view) {
  ResManage& sprites = GameObject::Create("ResManage").Add<ResManage>();
  sprites.bubbles = NumberedSprites("Bubble/", kBubbleSprites);
  sprites.bubbleTops = NumberedSprites("Cover/", kCoverSprites);

  GameObject& board = GameObject::Create("GameManager");
  // The effect's holder hangs under the view, not under the board, so it keeps to the middle of
  // the view when the board scrolls.
  board.Add<GameManager>().FXSkill4 = view.AddChild("FXSkill4");
  for (const char* container : {"-Line", "-Box", "-Ball", "-Fall", "-Remove", "-Fly", "-FX"}) {
    board.AddChild(container);
  }
}

}  // namespace fp

#include "meta/map/paged/next_level_node.h"

#include "engine/animation/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/player/user_data.h"
#include "meta/map/level_button.h"

namespace fp {

int NextLevelNode::BindCurrentNode() {
  const int level = UserData::Instance().GetPassLevel() + 1;
  btnCurrentNode->FindChild("Text")->Get<Text>()->text = std::to_string(level);
  Signal<>& onClick = btnCurrentNode->Get<Button>()->onClick;
  onClick.Clear();
  onClick.Add([level] { OfferLevel(level); });
  return level;
}

void NextLevelNode::Update() {
  // The picture takes the bone's place in the world as its own local place.
  if (Girl && GirlImage)
    GirlImage->SetLocalPosition(Girl->ToWorld() * Girl->Get<Skeleton>()->BoneNow("play_icon").at);
}

}  // namespace fp

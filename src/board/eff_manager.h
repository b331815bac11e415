// Puts effects on the board, on bubbles and on the interface, and takes them away again.
#pragma once

#include <string>

#include "board/point.h"
#include "engine/scene/game_object.h"
#include "framework/core/singleton.h"

namespace fp {

class BubbleObj;

class EffManager : public Singleton<EffManager> {
 public:
  // For PlayEff2. The pooled ones come a moment later and stay two seconds.
  static constexpr int kInstanceAtCell = 1, kPooledAtCell = 2, kPooledInView = 3;

  // Pooled. None is shown for the row of the queue's bubbles.
  Ref<GameObject> PlayRemoveEff(Point point, const std::string& path);
  GameObject& PlayRemoveEff(BubbleObj& bubble, const std::string& path);
  void PlayRemoveEffBySkeleton(Point point, const std::string& path, const std::string& animName);

  // Moves with the bubble.
  void PlayEff(BubbleObj& bubble, const std::string& path);
  void PlayEffByUI(GameObject& obj, const std::string& path);
  // `isCenter` puts the effect in the middle of the board's width.
  GameObject& PlayEff4(BubbleObj& bubble, const std::string& path, float removetime, bool isCenter);
  void PlayEff2(Point point, const std::string& path, int type, float removetime, bool isCenter);
  // The caller destroys it.
  GameObject& PlayEff3(Point point, const std::string& path);

  static GameObject& PlayPooled(const std::string& path, GameObject& parent, Vec2 localPosition,
                                float seconds);
};

}  // namespace fp

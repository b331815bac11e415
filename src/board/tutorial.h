// A level's tutorial as the rest of the level sees it: what the player may do just now, and what
// the board tells and asks it. Without one, everything is allowed.
#pragma once

#include <array>
#include <string>

#include "engine/scene/ref.h"

namespace fp {

class Tutorial {
 public:
  using Permission = bool Tutorial::*;

  static constexpr Permission SkillPermission(int skillID);
  // For a prop from 1 to 3.
  static constexpr Permission PropPermission(int prop);
  static bool Allows(Permission permission) { return !current || (*current).*permission; }

  // The colour that the next bubble of the queue must have, or "" for any.
  virtual std::string GetKey() = 0;
  virtual void ChangeBubble() = 0;
  virtual void SkillFull(int skillID) = 0;
  virtual void UseSkill(int skillID) = 0;

  void SetAllPermissions(bool open) {
    useSkill1 = useSkill2 = useSkill3 = useSkill4 = useProp1 = useProp2 = useProp3 = open;
    usePause = shootBubble = changeBubble = open;
  }

  // The implementation puts itself here when it wakes.
  static inline Ref<Tutorial> current;

  bool useSkill1 = true, useSkill2 = true, useSkill3 = true, useSkill4 = true;
  bool useProp1 = true, useProp2 = true, useProp3 = true;
  bool usePause = true, shootBubble = true, changeBubble = true;

 protected:
  ~Tutorial() = default;
};

constexpr Tutorial::Permission Tutorial::SkillPermission(int skillID) {
  constexpr Permission kBySkill[] = {&Tutorial::useSkill1, &Tutorial::useSkill2,
                                     &Tutorial::useSkill3, &Tutorial::useSkill4};
  return kBySkill[skillID - 1];
}

constexpr Tutorial::Permission Tutorial::PropPermission(int prop) {
  constexpr std::array<Permission, 3> kByProp = {&Tutorial::useProp1, &Tutorial::useProp2,
                                                 &Tutorial::useProp3};
  return kByProp.at(prop - 1);
}

}  // namespace fp

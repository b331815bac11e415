/*
 * Chooses the figure for an elf and keeps elves and spiders moving. StartIdling plays a first
 * clip, and whenever a clip ends it hands that clip's name to a chooser, which names the next one.
 * The choosers keep no state of their own, so the name of the last clip is all that links one pose
 * to the next.
 */
#include "board/figures.h"

#include "engine/math/random.h"
#include "framework/startup/game_entry.h"
#include "platform/client/tambrel_app_environment.h"

namespace fp {
namespace {

using Chooser = std::string (*)(const std::string& last);

// 1, 2 or 3, by where a draw from a hundred falls.
int DrawPose(int firstBelow, int secondBelow) {
  const int r = Random::Range(0, 100);
  return r < firstBelow ? 1 : r < secondBelow ? 2 : 3;
}

std::string Still(int pose) { return "elf_static" + std::to_string(pose); }

// Only neighbouring poses have a clip that leads from one to the other.
std::string NextElfClip(const std::string& last) {
  // A transition ends in the pose that its last digit names: after "elf_S1toS2" comes
  // "elf_static2".
  if (last.starts_with("elf_S")) return Still(last.back() - '0');
  // Draws 0 to 49 give pose 1, 50 to 89 pose 2 and 90 to 99 pose 3. From "elf_static2" a drawn 1
  // plays "elf_S2toS1"; from "elf_static1" a drawn 3 has no such clip and goes straight to
  // "elf_static3".
  const int to = DrawPose(50, 90);
  for (const int from : {to - 1, to + 1}) {
    if (last == Still(from)) return "elf_S" + std::to_string(from) + "toS" + std::to_string(to);
  }
  return Still(to);
}

std::string NextBigElfClip(const std::string&) { return Still(DrawPose(50, 90)); }

std::string NextSpiderClip(const std::string&) {
  constexpr const char* kClips[] = {"static", "pose1", "pose2"};
  return kClips[DrawPose(30, 60) - 1];
}

void StartIdling(Skeleton& skeleton, Chooser next) {
  skeleton.OnComplete([&skeleton, next](const std::string& last) { skeleton.Play(next(last)); });
  skeleton.Play(next({}));
}

}  // namespace

std::string ElfTemplate(bool isBigElf) {
  if (isBigElf) return "FX/Elf/bigElf";
  return TambrelAppEnvironment::isFake ? "FX/Elf/elfin_fake" : "FX/Elf/elfin";
}

Skeleton& DressElf(GameObject& figure, bool isBigElf) {
  if (isBigElf) return figure.FindChild("bigElf")->Get<Skeleton>();
  if (!TambrelAppEnvironment::isFake && GameEntry::IsEnglish()) {
    GameObject& body = figure.FindChild("New Sprite");
    body.SetScale(0.5f).Get<SpriteRenderer>()->sprite = Sprite("Icon/redpig");
  }
  return figure.Get<Skeleton>();
}

void StartElfIdling(Skeleton& elf) { StartIdling(elf, NextElfClip); }
void StartBigElfIdling(Skeleton& elf) { StartIdling(elf, NextBigElfClip); }
void StartSpiderIdling(Skeleton& spider) { StartIdling(spider, NextSpiderClip); }

}  // namespace fp

/*
 * Checks that the effects of the board and the level draw something and that their figures own the
 * clips asked of them. The fixture registers both sets of templates before a test body runs, and
 * the tests then instantiate them by path. What cannot be found is read at the end of a test from
 * the shared Diagnostics list, so one run gathers the gaps of many templates or clips.
 */
#include "board/views/board_effects.h"
#include "engine/animation/skeleton.h"
#include "engine/render/stage.h"
#include "engine/scene/template.h"
#include "engine/system/diagnostics.h"
#include "level/views/level_effects.h"
#include "support/engine_test.h"

namespace fp {
namespace {

using ::testing::IsEmpty;

class EffectsTest : public EngineTest {
 protected:
  EffectsTest() {
    RegisterBoardEffects();
    RegisterLevelEffects();
  }
};

TEST_F(EffectsTest, EveryEffectDrawsSomething) {
  for (const std::string& path : Template::Paths()) {
    GameObject& effect = Instantiate(path);
    // An effect may start out empty, so it gets a tenth of a second before it is drawn.
    RunFor(0.1f);
    DrawList list;
    Stage::Draw(Stage::Visible(effect), list);
    EXPECT_FALSE(list.Batches().empty()) << path;
    // Gone before the next path, so that effects do not pile up in the scene.
    Destroy(effect);
  }
  EXPECT_THAT(Diagnostics::Get().missing, IsEmpty());
}

// Most of these are only played by chance or late in a level.
TEST_F(EffectsTest, TheFiguresHaveEveryClipThatTheGamePlays) {
  const std::pair<const char*, std::vector<const char*>> figures[] = {
      {"Character/Witch",
       {"ready",           "ready2",        "ready_to_start", "ready2_to_worry", "fire",
        "fire2",           "fire_to_start", "fire2_to_worry", "fault",           "fault2",
        "succeed",         "succeed2",      "lively1",        "lively1_2",       "worry_to_static",
        "happy",           "cry",           "start",          "combo",           "worry",
        "start_to_static", "static"}},
      {"FX/Elf/elfin",
       {"elf_static1", "elf_static2", "elf_static3", "elf_S1toS2", "elf_S2toS1", "elf_S2toS3",
        "elf_S3toS2", "elf_shake"}},
      {"FX/Elf/bigElf", {"elf_static1", "elf_static2", "elf_static3", "elf_shake"}},
      {"FX/Skill/fx_skill_zhizhu", {"static", "pose1", "pose2", "attack", "remove"}},
      {"FX/Skill/fx_skill_door", {"open", "close", "open_static", "close_static"}},
      {"FX/Skill/fx_skill_dots", {"anim1", "anim2", "anim3"}},
  };
  for (const auto& [path, clips] : figures) {
    Skeleton& figure = Instantiate(path).GetInChildren<Skeleton>();
    // Nothing is checked at the call itself; a clip that is not there has to show up in the
    // missing list below.
    for (const char* clip : clips) figure.Play(clip);
  }
  EXPECT_THAT(Diagnostics::Get().missing, IsEmpty());
}

}  // namespace
}  // namespace fp

/*
 * Checks that pooled objects are reused, parked and dropped correctly, and that memory limits and
 * the load queue report as they should. Objects come from GetPoolObject() and go back through
 * DestroyPoolObject(), at once or after a delay. Delays, loads and memory checks make progress
 * only while the test steps the engine, so expectations stand before and after the steps.
 */
#include "engine/system/memory.h"
#include "framework/core/application_manager.h"
#include "framework/core/atlas_manager.h"
#include "framework/core/game_object_manager.h"
#include "framework/core/global_event.h"
#include "framework/core/memory_manager.h"
#include "framework/core/resource_manager.h"
#include "framework/core/timer.h"
#include "support/engine_test.h"

namespace fp {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

constexpr int64_t kMegabyte = 1 << 20;

struct Spark : PoolObject {
  void OnCreate() override { story += "create "; }
  void OnFetch() override { story += "fetch "; }
  void OnRecycle() override { story += "recycle "; }
  std::string story;
};

class PoolTest : public EngineTest {
 protected:
  PoolTest() {
    ApplicationManager::Init();
    Template::Register("FX/Spark", [](GameObject& root) { root.Add<Spark>(); });
  }

  static Ref<Spark> Fetch(Ref<GameObject> parent = {}) {
    return GameObjectManager::GetPoolObject<Spark>("FX/Spark", parent);
  }
};

TEST_F(PoolTest, TheLongestIdleComesBackFirstEvenInAnotherScene) {
  const Ref<Spark> first = Fetch(), second = Fetch();
  // The order of return matters: first has been idle longer, so it is fetched first below. Once
  // second is out too, the pool is empty and a new Spark is made.
  GameObjectManager::DestroyPoolObject(first);
  GameObjectManager::DestroyPoolObject(second);
  EXPECT_THAT([&] { GameObjectManager::DestroyPoolObject(first); },
              ThrowsMessage<std::exception>(HasSubstr("Repeat Destroy GameObject !Spark")));
  EXPECT_FALSE(first->gameObject().IsActive());
  Scenes::Register("Next", [] {});
  Scenes::Load("Next");
  Step();

  EXPECT_EQ(Fetch(GameObject::Create("Board")), first);
  EXPECT_EQ(first->gameObject().Path(), "Board/Spark");
  EXPECT_TRUE(first->gameObject().IsActive());
  EXPECT_EQ(first->story, "create fetch recycle fetch ");
  EXPECT_EQ(Fetch(), second);
  EXPECT_EQ(Fetch()->story, "create fetch ");
}

TEST_F(PoolTest, WorkFromTheLastLifeNeverTouchesTheNext) {
  const Ref<Spark> spark = Fetch();
  // With this field off, recycling leaves the object active and parks it at (9000, 9000).
  spark->SetActive = false;
  Timer::DelayCallBack(*spark, 0.5f, [] { ADD_FAILURE(); });
  GameObjectManager::DestroyPoolObject(spark, 1);
  // Returns the object at once, while the callback at 0.5 seconds and the return at 1 second are
  // still waiting. Neither may act on its next life.
  GameObjectManager::DestroyPoolObject(spark);
  EXPECT_TRUE(spark->gameObject().IsActive());
  EXPECT_EQ(spark->gameObject().Position(), Vec2(9000, 9000));

  ASSERT_EQ(Fetch(), spark);
  GameObjectManager::DestroyPoolObject(spark, 2);
  // Both leftovers would have fallen due by now; only the new return at 2 seconds may end this
  // life.
  RunFor(1.9f);
  EXPECT_FALSE(spark->IsIdle());
  RunFor(0.2f);
  EXPECT_TRUE(spark->IsIdle());
}

TEST_F(PoolTest, AnObjectDestroyedWhileIdleIsNotHandedOut) {
  const Ref<Spark> spark = Fetch();
  GameObjectManager::DestroyPoolObject(spark);
  Destroy(spark->gameObject());
  EXPECT_NE(Fetch(), spark);
}

TEST_F(PoolTest, AnEmptyNameIsRefusedEvenWhenSomethingNamelessIsIdle) {
  const Ref<Spark> spark = Fetch();
  // The idle object is now filed under an empty name, so the refusal cannot come from a mere lack
  // of a match.
  spark->gameObject().name = "";
  GameObjectManager::DestroyPoolObject(spark);
  ExpectError("IsExist_New error : objectName is null!");
  EXPECT_FALSE(GameObjectManager::IsExist_New(""));
}

TEST_F(PoolTest, AnAsynchronousCreationMakesANewObjectOrLogsWhyNot) {
  Template::Register("FX/Plain", [](GameObject&) {});
  // Leaves one Spark idle. The creation below must not take it, so it is still found at the end.
  GameObjectManager::PutPoolObject("FX/Spark");
  int made = 0;
  for (const char* path : {"FX/Spark", "FX/Plain", "FX/None"}) {
    GameObjectManager::CreatePoolObjectAsync(path, [&](PoolObject&) { ++made; });
  }
  EXPECT_EQ(made, 0);
  ExpectError("CreatePoolObjectAsync Exception: CreatPoolObject error : ->FX/Plain<- not is");
  ExpectError("CreatePoolObjectAsync Exception: CreatPoolObject error dont find : ->FX/None<-");
  Step(3);
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(GameObjectManager::IsExist_New("Spark"));
}

TEST_F(PoolTest, AMissingChapterPictureIsLoggedOnce) {
  EXPECT_TRUE(AtlasManager::me().GetSprite("map_01", AtlasType::mapImage));
  ExpectError("Can not find sprite [spriteName:map_99] [atlasType:mapImage]");
  for (int i = 0; i < 2; ++i)
    EXPECT_FALSE(AtlasManager::me().GetSprite("map_99", AtlasType::mapImage));
  EXPECT_EQ(LogCount("Can not find sprite"), 1);
}

using MemoryTest = PoolTest;

TEST_F(MemoryTest, TheFiguresFollowWhatTheGameHolds) {
  const MemoryFigures before = Memory::Figures();
  {
    // Counts as 3 megabytes of assets while it lives; the end of the block gives it and the text
    // back.
    const MemoryCharge texture(3 * kMegabyte);
    WriteResource("Big.txt", std::string(2 * kMegabyte, 'x'));
    const std::string text = ResourceManager::ReadTextFile("Big");
    EXPECT_GE(Memory::Figures().heap - before.heap, 2 * kMegabyte);
    EXPECT_EQ(Memory::Figures().assets - before.assets, 3 * kMegabyte);
  }
  EXPECT_NEAR(Memory::Figures().Total(), before.Total(), kMegabyte / 8);
}

TEST_F(MemoryTest, EachExcursionIsAnsweredOnce) {
  std::string freed;
  GlobalEvent::AddEvent(MemoryEvent::FreeMemory, [&] { freed += 'M'; });
  GlobalEvent::AddEvent(MemoryEvent::FreeHeapMemory, [&] { freed += 'h'; });
  const Ref<Spark> idle = Fetch(), in_use = Fetch();
  GameObjectManager::DestroyPoolObject(idle);
  ExpectError("Heap memory over-standard alarm ！Current heap memory usage： 81M");
  ExpectError("Total memory exceeded alarm ！Current total memory usage： 311M");

  const struct {
    int heap, assets;
    std::string freed;
    int alarms;
  } kStages[] = {{55, 154, "", 0}, {55, 156, "Mh", 0}, {10, 10, "", 0},     {10, 201, "Mh", 0},
                 {57, 0, "h", 0},  {81, 0, "", 1},     {301, 10, "MhMh", 2}};
  // The alarms add up over the stages, while freed is emptied after each. Nothing is freed at a
  // total of 209, but 211 frees once in five steps, and again after a drop to 20. A heap of 57
  // asks for heap memory only; 81 belongs to the same excursion, so it adds an alarm and frees
  // nothing more.
  for (const auto& stage : kStages) {
    Memory::Override(MemoryFigures{stage.heap * kMegabyte, stage.assets * kMegabyte});
    Step(5);
    EXPECT_EQ(std::exchange(freed, ""), stage.freed) << stage.heap << " + " << stage.assets;
    EXPECT_EQ(LogCount("alarm"), stage.alarms);
  }
  // Freeing memory destroys objects that lie idle in the pool and leaves those in use.
  EXPECT_FALSE(idle);
  EXPECT_TRUE(in_use);
}

TEST_F(MemoryTest, TheLoadQueueReportsEachResourceAndThenTheEnd) {
  ResourceManager::m_gameLoadType = ResLoadLocation::Persistent;
  std::vector<std::pair<float, bool>> reports;
  // FX/None is not registered, yet it counts as the second half of the progress, so the queue
  // still reaches its end.
  MemoryManager::LoadRes({"FX/Spark", "FX/None"}, [&](const LoadState& state) {
    reports.emplace_back(state.progress, state.isDone);
  });
  Step(10);
  EXPECT_THAT(reports,
              ElementsAre(std::pair(0.5f, false), std::pair(1.f, false), std::pair(1.f, true)));
}

}  // namespace
}  // namespace fp

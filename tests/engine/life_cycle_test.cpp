/*
 * Checks when components get their callbacks and when routines, alarms and tweens stop. Objects
 * are created, switched, destroyed or carried over to another scene, and frames are stepped in
 * between, because destruction and scene loads are completed by a Step and not by the call.
 * Witness components write their callbacks to one shared list, which each check empties, while
 * Worker repeats a given piece of work until its owner's life ends.
 */
#include "engine/animation/tween.h"
#include "engine/math/random.h"
#include "engine/scene/alarm.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace fp {
namespace {

using LifeCycle = EngineTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Shared by all witnesses and outside them, so notes outlive the component that wrote them.
std::vector<std::string> heard;

// Hands over the notes and empties the list, so each check sees only what came since the last.
std::vector<std::string> Heard() { return std::exchange(heard, {}); }

struct Witness : Component {
  void Note(const std::string& what) { heard.push_back(what + label); }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  std::string label;
};

TEST_F(LifeCycle, CallbacksComeInOrderAfterTheTemplateHasSetItsFields) {
  Template::Register("Test/Witness", [](GameObject& root) {
    // The label is set after Add returns, so "awake 1" proves that Awake waited for the template
    // to finish. The sleeper is switched off there and never says anything.
    root.Add<Witness>().label = " 1";
    GameObject& sleeper = root.AddChild("Sleeper");
    sleeper.Add<Witness>().label = " 2";
    sleeper.SetActive(false);
  });
  const Ref<GameObject> object = Instantiate("Test/Witness");
  EXPECT_THAT(Heard(), ElementsAre("awake 1", "enable 1"));
  Step();
  EXPECT_THAT(Heard(), ElementsAre("start 1", "update 1", "late 1"));

  // Start isn't repeated when the object comes back, and the frame it spent switched off brought
  // no update.
  object->SetActive(false);
  Step();
  object->SetActive(true);
  Step();
  EXPECT_THAT(Heard(), ElementsAre("disable 1", "enable 1", "update 1", "late 1"));

  Destroy(object);
  // Destroy only marks the object, so the reference holds until the frame is over.
  EXPECT_TRUE(object);
  Step();
  EXPECT_THAT(Heard(), ElementsAre("disable 1", "destroy 1"));
  // Reuse of the slot must not bring the old reference back to life, pointing at a stranger.
  GameObject::Create("Takes the freed slot");
  EXPECT_FALSE(object);
  EXPECT_THROW(object->SetActive(true), std::logic_error);
}

TEST_F(LifeCycle, ASceneLoadWaitsForTheEndOfTheFrameAndSparesWhatIsKept) {
  const Ref<GameObject> kept = GameObject::Create("Kept"), lost = GameObject::Create("Lost");
  kept->KeepAcrossScenes();
  const Ref<GameObject> rescued = lost->AddChild("Rescued");
  // The child leaves its doomed parent before the frame ends. It therefore survives the
  // destruction and, under a kept parent, the scene load too.
  Destroy(lost);
  rescued->SetParent(kept);

  Scenes::Register("Next", [] { GameObject::Create("New").Add<Witness>(); });
  Scenes::Load("Next");
  EXPECT_THAT(Heard(), IsEmpty());
  Step();
  EXPECT_THAT(Heard(), ElementsAre("awake", "enable", "start"));
  EXPECT_TRUE(kept && rescued && !lost);
}

struct Worker : Component {
  Routine Inner(std::function<void()> work) {
    co_await NextFrame();
    work();
  }
  // Waits on a fresh inner routine each time, so stopping it has to reach a nested wait and not
  // just the outer loop.
  Routine Forever(std::function<void()> work) {
    while (true) co_await Inner(work);
  }
  void Ring(std::function<void()> work) {
    Alarm::After(*this, 0, [=, this] {
      // Sets the next alarm before doing the work, so one is already pending when the work ends
      // the owner's life.
      Ring(work);
      work();
    });
  }
};

TEST_F(LifeCycle, NoWorkOutlivesItsOwnerEvenWhenItEndsThatLifeItself) {
  using Work = std::function<void()>;
  const std::function<void(Worker&, Work)> kinds[] = {
      [](Worker& w, Work work) { w.StartRoutine(w.Forever(work)); },
      [](Worker& w, Work work) { w.Ring(work); },
      [](Worker& w, Work work) {
        tween::Move(w.gameObject(), {}, 1).OnUpdate(work).OnComplete(work);
      },
      [](Worker& w, Work work) {
        // A second callback stands right behind the first and the sequence loops, so even work due
        // in the same frame must be dropped.
        tween::Sequence(w).AppendCallback(work).AppendCallback(work).Loops(Tween::kForever);
      },
  };
  for (const bool recycle : {false, true}) {
    for (const auto& kind : kinds) {
      SCOPED_TRACE(::testing::Message() << "kind " << &kind - kinds << ", recycle " << recycle);
      GameObject& owner = GameObject::Create("Owner");
      Worker& worker = owner.AddChild("Child").Add<Worker>();
      int runs = 0;
      const Work endLife = [&] {
        // Ends the life of the worker's parent from inside the work, by recycling or by
        // destruction. Only the first run does so; any later run just shows up in the count.
        if (++runs == 1) recycle ? owner.EndLife() : Destroy(owner);
      };
      kind(worker, endLife);
      // Started twice, so the first to run must also silence the other.
      kind(worker, endLife);
      RunFor(2);
      EXPECT_EQ(runs, 1);
    }
  }
}

TEST_F(LifeCycle, ARoutineStopsForGoodWhenItsObjectIsSwitchedOffOrItThrows) {
  Worker& worker = GameObject::Create("Worker").Add<Worker>();
  int runs = 0;
  worker.StartRoutine(worker.Forever([&] { ++runs; }));
  worker.StartRoutine(worker.Forever([] { throw std::runtime_error("broken step"); }));
  // Announced before the frames in which it is logged. The routine that throws stops alone, while
  // its neighbour runs on.
  ExpectError("broken step");
  Step(3);
  worker.gameObject().SetActive(false);
  worker.gameObject().SetActive(true);
  Step(3);
  // One run for each of the first three frames. Switching the object on again doesn't resume the
  // routine.
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(LogCount("broken step"), 1);
}

TEST_F(LifeCycle, TwoRunsWithOneSeedAgree) {
  const auto run = [](uint64_t seed) {
    Random::Seed(seed);
    Worker& walker = GameObject::Create("Walker").Add<Worker>();
    std::vector<float> trail;
    walker.StartRoutine(walker.Forever([&] {
      // Noted before the next random move begins, so the trail depends on each number drawn and on
      // the order of the frames.
      trail.push_back(walker.gameObject().Position().x);
      tween::MoveX(walker.gameObject(), Random::Between(-9, 9), Random::Between(0, 0.2f));
    }));
    RunFor(1);
    // The routine holds the trail by reference, so its owner is destroyed before the trail goes
    // out of scope.
    Destroy(walker.gameObject());
    return trail;
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
}

}  // namespace
}  // namespace fp

/*
 * Registers handlers for global events and interface input, triggers them and checks which ran and
 * in what order. Global handlers each add a letter to a string, which Dispatch returns and clears.
 * Input tests place a control in the middle of a canvas, obtain a listener for it from
 * InputUIEventProxy and feed presses and moves to it. The last test goes to InputManager by event
 * name instead and counts calls with numbers.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/stage.h"
#include "engine/system/input.h"
#include "engine/ui/canvas.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/core/global_event.h"
#include "framework/data/language_manager.h"
#include "framework/events/input_proxy.h"
#include "support/engine_test.h"

namespace fp {
namespace {

using ::testing::ElementsAre;

class EventTest : public EngineTest {
 protected:
  static constexpr auto kKey = GameEventEnum::LanguageChange;

  EventHandle Note(char mark) {
    return [this, mark] { heard_ += mark; };
  }
  template <class Key>
  std::string Dispatch(Key key) {
    // The string is emptied as it is returned, so each expectation sees the marks of one dispatch.
    GlobalEvent::DispatchEvent(key);
    return std::exchange(heard_, "");
  }

  std::string heard_;
};

TEST_F(EventTest, AHandlerRunsAsOftenAsItIsRegisteredAndOnlyForItsOwnEnumeration) {
  const EventHandle twice = Note('a');
  for (const EventHandle& handle : {twice, Note('b'), twice}) GlobalEvent::AddEvent(kKey, handle);
  // The enumerator has the same name but belongs to another enumeration, so it is a different key.
  EXPECT_EQ(Dispatch(LanguageEventEnum::LanguageChange), "");
  EXPECT_EQ(Dispatch(kKey), "aba");
  EventHandRegisterInfo{kKey, twice}.RemoveListener();
  // Of the two registrations of the same handle, the later one went: aba became ab.
  EXPECT_EQ(Dispatch(kKey), "ab");
}

TEST_F(EventTest, UseOnceHandlersLeaveThePersistentOnesAlone) {
  const EventHandle once = Note('o');
  GlobalEvent::AddEvent(kKey, once, true);
  GlobalEvent::AddEvent(kKey, once, true);
  GlobalEvent::AddEvent(kKey, Note('p'));
  EXPECT_EQ(LogCount("already existing EventType: LanguageChange"), 1);
  // The one-time handler runs after the persistent one although it was registered first, and its
  // second registration was refused.
  EXPECT_EQ(Dispatch(kKey), "po");
  EXPECT_EQ(Dispatch(kKey), "p");
}

TEST_F(EventTest, ADispatchCallsTheChainAsItWasButNoDeadOwner) {
  GameObject& owner = GameObject::Create("owner");
  GlobalEvent::AddEvent(kKey, [&] {
    // The running dispatch works through the chain it started with: x is skipped because its owner
    // is dead, a is called although just removed, and n waits for the next dispatch.
    Destroy(owner);
    GlobalEvent::RemoveAllEvent();
    GlobalEvent::AddEvent(kKey, Note('n'));
  });
  GlobalEvent::AddEvent(owner, kKey, Note('x'));
  GlobalEvent::AddEvent(kKey, Note('a'));
  EXPECT_EQ(Dispatch(kKey), "a");
  EXPECT_EQ(Dispatch(kKey), "n");
}

TEST_F(EventTest, AnErrorEndsTheChainOfAnEnumerationKeyButNotOfATextKey) {
  ExpectError("ouch");
  for (const EventHandle& handle :
       {EventHandle([] { throw std::runtime_error("ouch"); }), Note('a')}) {
    // The throwing handler comes first under both keys, so the mark shows whether the chain went
    // on after the error.
    GlobalEvent::AddEvent(kKey, handle);
    GlobalEvent::AddEvent("text", handle);
  }
  EXPECT_EQ(Dispatch(kKey), "");
  EXPECT_EQ(Dispatch("text"), "a");
}

class InputEventTest : public EngineTest {
 protected:
  static GameObject& MakeControl() {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.Add<ScreenCanvas>(0);
    return canvas.AddChild("Control", {}, {200, 200});
  }

  GameObject& control_ = MakeControl();
  // Computed from control_, which must therefore stay declared above it.
  const Vec2 centre_ = Stage::ScreenRect(control_).Center();
};

TEST_F(InputEventTest, ATapSoundsAndReachesItsListenerWhileRegisteredAndActive) {
  AudioPlayManager::Init();
  std::vector<std::string> heard;
  AudioSource::SetPlayListener([&](const std::string& clip) { heard.push_back(clip); });
  const auto info = InputUIEventProxy::GetOnClickListener(
      control_.Add<Button>(), "Shop", "Buy", "",
      [&](const InputUIOnClickEvent& event) { heard.push_back(event.EventKey()); });
  info->AddListener();

  Tap(control_);
  // While the proxies are inactive, a tap brings neither the event nor the click sound; the same
  // holds once the listener is removed.
  IInputProxyBase::SetActive(false);
  Tap(control_);
  IInputProxyBase::SetActive(true);
  info->RemoveListener();
  Tap(control_);
  EXPECT_THAT(heard, ElementsAre("button", "Shop.Buy..Click"));
  // Removing the listener gave the registration back to the pool, which now hands out the same
  // object.
  EXPECT_EQ(HeapObjectPool<InputButtonClickRegisterInfo>::GetObject(), info);
}

TEST_F(InputEventTest, ALongPressFiresOnceBetweenDownAndUp) {
  using enum InputUIEventType;
  std::vector<InputUIEventType> phases;
  InputUIEventProxy::GetLongPressListener(
      control_.Add<LongPressAcceptor>(), "W", "C", "",
      [&](const InputUILongPressEvent& event) { phases.push_back(event.m_type); })
      ->AddListener();
  Input::FeedPress(centre_);
  RunFor(1, 0.25f);
  EXPECT_THAT(phases, ElementsAre(PressDown));
  // The long press comes after 1 s and within 4 s of holding, and the rest of the hold brings no
  // second one.
  RunFor(3, 0.25f);
  Input::FeedRelease(centre_);
  Step();
  EXPECT_THAT(phases, ElementsAre(PressDown, LongPress, PressUp));
}

TEST_F(InputEventTest, EachPhaseOfADragHasItsOwnListenerAndCarriesThePointer) {
  DragAcceptor& acceptor = control_.Add<DragAcceptor>();
  std::vector<std::string> keys;
  InputUIOnDragEvent last;
  const auto note = [&](const IInputEventBase& event) { keys.push_back(event.EventKey()); };
  InputUIEventProxy::GetOnBeginDragListener(acceptor, "W", "C", "p", note)->AddListener();
  InputUIEventProxy::GetOnEndDragListener(acceptor, "W", "C", "p", note)->AddListener();
  // Copies the event through its serialised text, so the checks on last also cover Serialize and
  // Analysis.
  InputUIEventProxy::GetOnDragListener(
      acceptor, "W", "C", "p",
      [&](const InputUIOnDragEvent& event) { last.Analysis(event.Serialize()); })
      ->AddListener();

  Input::FeedPress(centre_);
  Step();
  for (const float x : {40, 70}) {
    Input::FeedMove(centre_ + Vec2(x, 0));
    Step();
  }
  Input::FeedRelease(centre_ + Vec2(70, 0));
  Step();
  EXPECT_THAT(keys, ElementsAre("W.C.p.BeginDrag", "W.C.p.EndDrag"));
  EXPECT_EQ(last.EventKey(), "W.C.p.Drag");
  EXPECT_EQ(last.m_dragPosition, centre_ + Vec2(70, 0));
  // The delta is the last move, 70 - 40 = 30, not the distance from the press.
  EXPECT_EQ(last.m_delta, Vec2(30, 0));
}

TEST_F(InputEventTest, DispatchersByNameRefuseWhatIsNotTheirs) {
  const std::string name = "InputUIOnScrollEvent";
  int heard = 0;
  const InputEventHandle<IInputEventBase> listener = [&] { heard += 1; };
  InputManager::AddListener(name, "W.C..Scroll", listener);
  InputManager::AddAllEventListener(name, [&] { heard += 10; });
  InputUIEventProxy::DispatchScrollEvent("W", "C", "", {});
  InputManager::RemoveListener(name, "W.C..Scroll", listener);
  InputUIEventProxy::DispatchScrollEvent("W", "C", "", {});
  // The first dispatch reaches both listeners and adds 11; the second, after the keyed one is
  // removed, adds 10.
  EXPECT_EQ(heard, 21);

  // Misuse is answered with exceptions: removing a listener twice, loading a dispatcher under a
  // name already in use, and sending a click event through the scroll dispatcher.
  EXPECT_THROW(InputManager::RemoveListener(name, "W.C..Scroll", listener), std::exception);
  EXPECT_THROW(InputManager::LoadDispatcher(name), std::exception);
  EXPECT_THROW(InputManager::Dispatch(name, InputUIOnClickEvent()), std::bad_cast);
}

}  // namespace
}  // namespace fp

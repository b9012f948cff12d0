/*
 * Drives pointer input through two entrances and reads it back after engine ticks. The Input tests
 * inject events directly; the SdlPump test pushes SDL events, which PumpSdlEvents turns into the
 * same kind of pointers. Either way the events wait until Engine::Tick, so state is read only
 * after a tick. A separate test covers the step in between, from window or finger points to screen
 * pixels.
 */
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/sdl_input.h"

namespace rp {
namespace {

using Type = PointerEvent::Type;

// What one frame shows of the mouse and the touches, so that a whole frame can be compared and
// printed by a single EXPECT_EQ.
struct Frame {
  bool down, held, up;
  int touches;
};

Frame Read(const Input& in) { return {in.GetMouseButtonDown(), in.GetMouseButton(), in.GetMouseButtonUp(), in.touchCount()}; }
bool operator==(const Frame& a, const Frame& b) {
  return a.down == b.down && a.held == b.held && a.up == b.up && a.touches == b.touches;
}
std::ostream& operator<<(std::ostream& os, const Frame& f) {
  return os << "{down " << f.down << ", held " << f.held << ", up " << f.up << ", touches " << f.touches << "}";
}

TEST(Input, EventsQueuedTogetherNeverLoseAPressOrARelease) {
  // Each pointer lands or lifts once a frame; what follows waits for the next one.
  Engine engine;
  Input& in = engine.input();
  in.Inject({Type::Down, {10, 20}});
  in.Inject({Type::Up, {30, 40}});
  in.Inject({Type::Down, {50, 60}});
  in.Inject({Type::Up, {70, 80}});
  // Four events need four frames. In a release frame held is already false while the touch still
  // counts; it is gone only in the fifth.
  const Frame expected[] = {
      {true, true, false, 1}, {false, false, true, 1}, {true, true, false, 1}, {false, false, true, 1}, {false, false, false, 0},
  };
  // The last position outlives the touch: the fifth frame still reads 70, 80.
  const Vec2 positions[] = {{10, 20}, {30, 40}, {50, 60}, {70, 80}, {70, 80}};
  for (int frame = 0; frame < 5; ++frame) {
    engine.Tick(1 / 60.f);
    EXPECT_EQ(Read(in), expected[frame]) << "frame " << frame;
    EXPECT_EQ(in.mousePosition(), positions[frame]) << "frame " << frame;
  }
}

TEST(Input, TouchPhasesAndDeltas) {
  Engine engine;
  Input& in = engine.input();
  in.Inject({Type::Move, {5, 5}});  // a hovering mouse moves the pointer but touches nothing
  engine.Tick(1 / 60.f);
  EXPECT_EQ(in.mousePosition(), (Vec2{5, 5}));
  EXPECT_EQ(in.touchCount(), 0);

  in.Inject({Type::Down, {100, 100}});
  in.Inject({Type::Move, {110, 100}});  // waits: the touch begins where it landed
  engine.Tick(1 / 60.f);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(in.GetTouch(0).position, (Vec2{100, 100}));

  // Finger 0's waiting move comes through in the same tick as this landing, since a pointer waits
  // only for its own events.
  in.Inject({Type::Down, {300, 300}, 1});  // a second finger
  engine.Tick(1 / 60.f);
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(in.GetTouch(0).deltaPosition, (Vec2{10, 0}));
  EXPECT_EQ(in.GetTouch(1).fingerId, 1);
  EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Began);

  // Lifts at the last known spot; finger 1 has no event this frame and so reads Stationary.
  in.Inject({Type::Up, {110, 100}});
  engine.Tick(1 / 60.f);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Stationary);
  EXPECT_TRUE(in.GetMouseButtonUp());

  engine.Tick(1 / 60.f);
  ASSERT_EQ(in.touchCount(), 1);  // the lifted finger is gone, the other is now first
  EXPECT_EQ(in.GetTouch(0).fingerId, 1);
  // Finger 1 is still down, but it does not take over as the mouse button.
  EXPECT_FALSE(in.GetMouseButton());
  // An index past the touch count is allowed and gives a touch that reads as Ended.
  EXPECT_EQ(in.GetTouch(5).phase, TouchPhase::Ended);
}

// Window y runs down and screen y runs up, so y is scaled and then taken from the output height:
// 200 of 960 becomes 400 of 1920, and 1920 - 400 = 1520.
TEST(SdlInput, WindowAndFingerPointsBecomeScreenPixels) {
  struct Case {
    Vec2 window;
    Vec2i windowSize, outputSize;
    Vec2 screen;
  };
  const Case cases[] = {
      {{0, 0}, {540, 960}, {540, 960}, {0, 960}},          // top-left corner
      {{540, 960}, {540, 960}, {540, 960}, {540, 0}},      // bottom-right corner
      {{100, 200}, {540, 960}, {1080, 1920}, {200, 1520}}, // high-density output
      {{270, 480}, {540, 960}, {1080, 960}, {540, 480}},   // stretched one way only
  };
  for (const Case& c : cases) EXPECT_EQ(WindowToScreen(c.window, c.windowSize, c.outputSize), c.screen);
  // Finger points are fractions of the screen: 0.25 * 1080 = 270 and 1920 - 0.25 * 1920 = 1440.
  EXPECT_EQ(FingerToScreen({0.25f, 0.25f}, {1080, 1920}), (Vec2{270, 1440}));
}

// SDL's event queue (no window: the engine's configured size is the screen).
class SdlPump : public ::testing::Test {
 protected:
  // A failed assertion here makes gtest skip the test body, so no event is pushed without a queue.
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  // x and y are fractions from 0 to 1, as SDL reports them, not pixels as in Mouse.
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }
};

TEST_F(SdlPump, MouseAndFingersBecomePointers) {
  Engine engine;  // 540x960
  Input& in = engine.input();
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 99, 99, SDL_TOUCH_MOUSEID));  // a touch screen's echo: ignored
  Push(Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f));
  EXPECT_FALSE(PumpSdlEvents(engine).quit);
  engine.Tick(1 / 60.f);
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_TRUE(in.GetMouseButtonDown());
  // The screen is 960 high, so window y 20 becomes 940.
  EXPECT_EQ(in.mousePosition(), (Vec2{10, 940}));
  EXPECT_EQ(in.GetTouch(1).fingerId, 1);
  EXPECT_EQ(in.GetTouch(1).position, (Vec2{270, 480}));

  // Leaving for the background lifts what is held; coming back is reported once.
  Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  PlatformEvents away = PumpSdlEvents(engine);
  EXPECT_TRUE(away.wentToBackground);
  EXPECT_FALSE(away.cameToForeground);
  EXPECT_FALSE(away.inForeground);
  // The lifts made by the pump wait like other events and show after this tick.
  engine.Tick(1 / 60.f);
  EXPECT_TRUE(in.GetMouseButtonUp());
  EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Ended);

  // Leaving came as a window event and the return comes as an app event; both change the same
  // foreground state.
  SDL_Event back{};
  back.type = SDL_APP_DIDENTERFOREGROUND;
  Push(back);
  Push(Finger(SDL_FINGERDOWN, 43, 0, 1));  // the first free id again
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  PlatformEvents again = PumpSdlEvents(engine);
  EXPECT_TRUE(again.cameToForeground);
  EXPECT_TRUE(again.inForeground);
  EXPECT_TRUE(again.quit);
  engine.Tick(1 / 60.f);
  engine.Tick(1 / 60.f);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).fingerId, 0);
  // The finger at x 0, y 1 is in the bottom-left corner: 960 - 960 = 0.
  EXPECT_EQ(in.mousePosition(), (Vec2{0, 0}));
}

}  // namespace
}  // namespace rp

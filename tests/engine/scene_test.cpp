/*
 * Checks the ground rules of the object tree, of input and of the screen: when hooks run, how
 * placement, copies and templates behave, and how touches and design units reach the game. Objects
 * are made by hand or built from data, stepped where time matters, and then read back. Faults in a
 * template are gathered as errors for the test to take.
 */
#include "support/world_test.h"

namespace dalomi {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using Scene = WorldTest;

class Witness : public Behaviour {
 public:
  std::string seen;

 protected:
  void OnCreate() override { seen += "create "; }
  void OnEnable() override { seen += "enable "; }
  void OnStart() override { seen += "start "; }
  void OnUpdate() override { seen += "update "; }
  void OnLateUpdate() override { seen += "late "; }
};

TEST_F(Scene, TheFirstFrameHookComesBeforeAnyOtherAlsoForWhatIsMadeInMidStep) {
  Handle<Witness> witness;
  NewObject("maker")->Add<Behaviour>()->After(0.01s, [&] { witness = NewObject("made")->Add<Witness>(); });
  Step(2);
  // The first step lasts 1/60 s and so passes the timer's 0.01 s. The object made within it still
  // gets its start before its late update, and its first update comes in the second step.
  EXPECT_EQ(witness->seen, "create enable start late update late ");
}

TEST_F(Scene, ReparentingKeepsTheWorldPlacementUnderATurnedMirroredParent) {
  const Obj parent = NewObject("parent");
  parent->position = {300, 200};
  parent->scale = {-100, 100};
  parent->angle = 30;
  const Obj child = NewObject("child");
  child->position = {50, 60};
  child->scale = {100, 50};
  child->angle = 10;
  // A corner and not the position, so that a wrong angle or scale shows as well.
  const Vec2 corner = child->ToWorld() * Vec2{1, 1};
  child->SetParent(parent);
  EXPECT_LT(Distance(child->ToWorld() * Vec2{1, 1}, corner), 0.01F);
  // 100 over the parent's -100 is -1, and 50 over 100 is 0.5.
  EXPECT_EQ(child->scale, Vec2(-1, 0.5F));
}

TEST_F(Scene, ACloneIsDeepAndIndependent) {
  const Obj original = Build(Data::Parse(R"({"name": "a", "children": [
      {"name": "b", "active": false, "components": [{"type": "SpriteRenderer", "alpha": 0.5, "order": 7}]}]})"));
  const Obj copy = Clone(original, original);
  copy->Child("b")->SetAlpha(1);
  EXPECT_EQ(copy->name, "a(Clone)");
  EXPECT_EQ(copy->ChildCount(), 1);
  EXPECT_FALSE(copy->Child("b")->IsActiveSelf());
  EXPECT_EQ(copy->Child("b")->Order(), 7);
  // The copy's alpha was set to 1, so a child shared by the two would show here.
  EXPECT_EQ(original->Child("b")->Alpha(), 0.5F);
}

TEST_F(Scene, AFaultyTemplateIsReportedWithItsPlace) {
  Build(Data::Parse(R"({"source": "pots.yaml:12", "components": [
      {"type": "Nonsense"}, {"type": "Image", "sise": 3}, {"type": "Text", "font_size": "big"}]})"));
  const auto names = [](const char* what) { return AllOf(HasSubstr("pots.yaml:12"), HasSubstr(what)); };
  // An unknown type, an unknown field and a value of the wrong kind, in the order of the
  // components: one fault does not keep the next from being reported.
  EXPECT_THAT(TakeErrors(), ElementsAre(names("Nonsense"), names("sise"), names("font_size")));
}

TEST_F(Scene, ATapWithinOneStepIsDeliveredInTwo) {
  world.input.Press({10, 20});
  world.input.Move({30, 40});
  world.input.Release();
  // The first step takes the press alone, at the place where it happened, and leaves the move and
  // the release to the second. Otherwise the game could miss a quick tap.
  Step();
  EXPECT_TRUE(Input::Pressed() && Input::Held() && !Input::Released());
  EXPECT_EQ(Input::Position(), Vec2(10, 20));
  Step();
  EXPECT_TRUE(Input::Released() && !Input::Held());
  EXPECT_EQ(Input::Position(), Vec2(30, 40));
}

TEST(Screen, TheDesignSpaceFillsEveryShapeFromFourByThreeToTwentyByNine) {
  for (const Vec2 size : {Vec2{1920, 1080}, Vec2{2400, 1080}, Vec2{1024, 768}}) {
    const Affine to_pixels = Screen{.windowSize = size}.WorldToPixels();
    // Design y grows upwards and window y downwards, so the top left (0, 720) lands on (0, 0) and
    // the bottom right on the full window size.
    EXPECT_LT(Distance(to_pixels * Vec2{0, 720}, {0, 0}) + Distance(to_pixels * Vec2{1280, 0}, size), 0.01F);
  }
  // This window is narrower than 4 by 3, so the picture keeps 800 by 600 and is centred, from 200
  // to 800 in a height of 1000.
  EXPECT_EQ(Screen{.windowSize = Vec2(800, 1000)}.Viewport(), (Rect{{0, 200}, {800, 800}}));
}

}  // namespace
}  // namespace dalomi

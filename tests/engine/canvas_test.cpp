/*
 * Drives buttons, toggles, sliders, scroll views and text through the world's input and checks
 * what they report. Widgets sit on images, whose size decides which touches land on them. Clicks
 * leave a line in the shared notes with the number of the step they came in, and time moves on
 * only as a test steps the world.
 */
#include "support/world_test.h"

namespace dalomi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Widgets : public WorldTest {
 protected:
  template <class Widget>
  static Handle<Widget> NewWidget(Vec2 at, Obj parent = nullptr, Vec2 size = {100, 100}) {
    const Obj object = NewImage("widget", nullptr, parent, at);
    object->Get<Image>()->size = size;
    return object->Add<Widget>();
  }
  // Makes steps + 1 moves, the first at the start itself, with a step after each so that the
  // widgets see the whole path. The count must be above 0, as each share of the way is divided by
  // it.
  void Drag(Vec2 from, Vec2 to, int steps) {
    world.input.Press(from);
    for (int i = 0; i <= steps; ++i) {
      world.input.Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
      Step();
    }
    world.input.Release();
    Step();
  }
};

TEST_F(Widgets, TheTopmostButtonTakesTheClickAndStaysAWidgetInTheStepThatRemovesIt) {
  NewWidget<Button>({100, 100})->onClick = Note("below");
  const auto top = NewWidget<Button>({100, 100});
  top->onClick = [top] { Destroy(top->Owner()); };
  NewImage("sparkle", nullptr, nullptr, {100, 100});
  NewImage("sparkle", nullptr, nullptr, {400, 100});
  Tap({100, 100});
  EXPECT_FALSE(top);
  EXPECT_TRUE(Input::IsOverWidget());
  Tap({400, 100});
  EXPECT_FALSE(Input::IsOverWidget());
  // The lower button spans 50 to 150, so a press on it that is let go at 300 is no click.
  Drag({100, 100}, {300, 100}, 5);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Widgets, AGroupKeepsOneToggleOnAndASliderFollowsTheFinger) {
  const auto group = NewObject("group")->Add<ToggleGroup>();
  const auto first = NewWidget<Toggle>({100, 100}, group->Owner());
  const auto second = NewWidget<Toggle>({300, 100}, group->Owner());
  // The third tap falls on the toggle that is already on, and must not leave the group with none.
  for (const float x : {100, 300, 300}) Tap({x, 100});
  EXPECT_FALSE(first->IsOn());
  EXPECT_EQ(group->FirstActive(), second);

  const auto slider = NewWidget<Slider>({500, 400}, nullptr, {200, 40});
  // The slider spans 400 to 600, so 550 gives 150 / 200 = 0.75, although the finger has left it
  // upwards by then.
  Drag({410, 400}, {550, 600}, 5);
  EXPECT_FLOAT_EQ(slider->Value(), 0.75F);
}

TEST_F(Widgets, AScrollViewCoastsComesToRestInRangeAndSwallowsTheClick) {
  const auto view = NewWidget<ScrollView>({640, 360}, nullptr, {1280, 720});
  view->range = {{-1000, 0}, {0, 0}};
  const Obj content = NewObject("content", view->Owner());
  NewWidget<Button>({0, 0}, content)->onClick = Note("click");
  Tap({640, 360});
  // Begins over the button, yet must leave no second click in the notes.
  Drag({640, 360}, {440, 380}, 20);
  const float released_at = content->position.x;
  Wait(4s);
  EXPECT_LT(content->position.x, released_at - 100);
  Drag({100, 600}, {1200, 600}, 10);
  Wait(4s);
  EXPECT_EQ(content->position, Vec2(0, 0));
  EXPECT_THAT(notes, ElementsAre("click@2"));
}

TEST_F(Widgets, TextWrapsAtSpacesAndColourTagsTakeNoRoom) {
  const auto text = NewObject("text")->Add<Text>();
  text->text = "정말 종료하시겠습니까?";
  const float width = text->size.x = text->PreferredWidth();
  const float line = text->PreferredHeight();
  text->text = "정말 <color=#ff0000>종료</color>하시겠습니까?";
  EXPECT_EQ(text->PreferredWidth(), width);
  // Now 20 too narrow for one line, the text breaks at its only space and makes two.
  text->size.x = width - 20;
  EXPECT_EQ(text->PreferredHeight(), 2 * line);
}

}  // namespace
}  // namespace dalomi

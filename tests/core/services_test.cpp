/*
 * Tests the shared parts of the game one at a time, in a bare world instead of a played dish: the
 * app's identity, alerts, buttons, skeleton fades, sparkles and painting. Objects are built by
 * hand or from prefabs, and touches go in through the world's input. Since input, fades and
 * effects move on only when the world steps, the tests step or wait between an action and its
 * check. Callbacks write into `notes`, which shows both that they ran and how often.
 */
#include "core/app/menu_state.h"
#include "core/core_components.h"
#include "core/effects/my_skeleton.h"
#include "core/effects/sparkles.h"
#include "core/painting/painter_progress_checker.h"
#include "core/widgets/buttons.h"
#include "core/widgets/messages.h"
#include "core/widgets/panels.h"
#include "support/world_test.h"

namespace dalomi {
namespace {

using testing::ElementsAre;

class Core : public WorldTest {
 protected:
  Core() {
    // The component types have to be registered before Build can make them from the type names in
    // its data.
    RegisterCoreComponents();
    Util::getInstance()._atlasDict["CommonAtlas"] = Atlas::Load("CommonAtlas");
  }
  // A canvas of 400 by 200 about (500, 300), with check points all over it.
  Obj NewCanvas(std::string_view painter_properties) {
    // Doubled braces are fmt's way to write single ones. The one plain pair takes the caller's
    // properties, which so become part of the Painter's own entry.
    const Obj panel = Build(Data::Parse(fmt::format(R"({{"at": [500, 300], "scale": 100, "components": [
        {{"type": "Painter", "size": [400, 200], {}}}, {{"type": "PainterProgressChecker", "box": [380, 180]}}]}})",
                                                    painter_properties)));
    Step();
    return panel;
  }
  static int AlphaAt(Obj panel, Vec2 world_point) {
    // The canvas covers x from 300 to 700 and y from 200 to 400, and pixel rows count from the
    // top: (320, 350) is pixel (20, 50). The fourth byte is alpha, from 0 to 255.
    return panel->Get<Painter>()->renderTexture()->GetPixels().At(static_cast<int>(world_point.x) - 300,
                                                                  400 - static_cast<int>(world_point.y))[3];
  }
};

TEST_F(Core, OnlyTheExactIdentifiersMakeASingleDishApp) {
  using enum Constants::GameSubject;
  // The last identifier looks much like a single dish's but is not equal to its constant, and so
  // gives the whole pack.
  for (const auto& [id, type] :
       {std::pair{kPizzaAppId, Pizza}, {kUhmukUdongAppId, UhmukUdong}, {"com.mubra.dalomi.cook.uhmukudong", Pack}}) {
    world.applicationId = id;
    AppInfo info;
    Util::LoadAppInfoJsonData(info);
    EXPECT_EQ(info.buildType, type) << id;
  }
}

TEST_F(Core, APicturesNameRunsFromTheSlashBeforeItsFirstPng) {
  // The third case shows the rule: the first ".png" is in "b.png", the slash before it follows the
  // "a", and all that comes after that slash is kept. Without a slash or a ".png" the name is
  // empty.
  for (const auto& [url, name] : {std::pair{"images/icons/more1.png", "more1.png"},
                                  {"more1.png", ""},
                                  {"a/b.png/c.png", "b.png/c.png"},
                                  {"a/b.jpg", ""}}) {
    EXPECT_EQ(Util::get_img_name(url), name);
  }
}

// Positions are taken from the box's bottom-left corner to the buttons' middles. A one-line message makes the box's
// least height without buttons, and more with them.
TEST_F(Core, AnAlertSetsItsButtonsInABandOf60UnderItsMessage) {
  using enum MyButton::ClickSound;
  const Messages& ko = MyString;
  const Messages& en = MyString_EN;
  struct Button {
    bool shown;
    Vec2 at;
    MyButton::ClickSound sound;
  };
  const struct {
    const char* message;
    const char* left;
    const char* right;
    int count;
    // What the box adds to the height of its text: 180 with a button, 120 without. For a text 40
    // high that makes 220, or 160, which is raised to the least height of 200.
    float below_message;
    Button left_button;
    Button right_button;
  } kCases[] = {
      {en.MSG_Network_Fail, en.Confirm, "", 1, 180, {true, {265, 50}, NONE}, {false}},
      {en.MSG_Network_Fail, "", en.Confirm, 1, 180, {false}, {true, {265, 50}, NONE}},
      {ko.MSG_Review, ko.Like, ko.Later, 2, 180, {true, {140, 50}, DEFAULT}, {true, {390, 50}, NONE}},
      {ko.MSG_Review, "", "", 0, 120, {false}, {false}},
      {en.MSG_Finish, en.Yes, en.No, 2, 180, {true, {140, 50}, DEFAULT}, {true, {390, 50}, NONE}},
      {en.MSG_Finish, "", "", 0, 120, {false}, {false}},
  };
  for (const auto& sample : kCases) {
    const auto alert = Instantiate(Util::getInstance().alertPrefab)->Get<MyAlert>();
    alert->setAlert(sample.message, sample.left, sample.right);
    Wait(0.5s);
    const Obj box = alert->Owner()->Child("Bg");
    const float text_height = box->Child("msg")->Get<Text>()->PreferredHeight();
    const Vec2 size = box->Get<Image>()->size;
    SCOPED_TRACE(fmt::format("{} / {} / {}", sample.message, sample.left, sample.right));
    EXPECT_EQ(alert->_btnCnt, sample.count);
    EXPECT_EQ(size, Vec2(530, std::max(text_height + sample.below_message, 200.0F)));
    for (const auto& [name, button] :
         {std::pair{"left_btn", sample.left_button}, std::pair{"right_btn", sample.right_button}}) {
      const Obj shown = box->Child(name);
      EXPECT_EQ(shown->IsActive(), button.shown) << name;
      // Where a hidden button lies does not matter, so nothing more is checked.
      if (!button.shown) continue;
      // Positions count from the box's middle, so half its size is added. A lone button stands at
      // 530 / 2 = 265 on whichever side its caption was given; a pair stands 125 to either side,
      // at 140 and 390.
      EXPECT_EQ(shown->position + size * 0.5F, button.at) << name;
      EXPECT_EQ(shown->Get<MyButton>()->clickSound, button.sound) << name;
      EXPECT_EQ(shown->GetVisual()->WorldBounds().Size(), Vec2(150, 60)) << name;
    }
    Destroy(alert->Owner());
    Step();
  }
}

// Each button's word fits on one line on its face, in both languages, clear of its sign (whose strokes lie some 8
// inside its box) and of the button's outline (10 in from its sides).
TEST_F(Core, EveryAlertButtonsWordFitsBesideItsSign) {
  for (const Messages* messages : {&MyString, &MyString_EN}) {
    for (const char* caption : {messages->Yes, messages->No, messages->Confirm, messages->Like, messages->Later}) {
      const auto alert = Instantiate(Util::getInstance().alertPrefab)->Get<MyAlert>();
      // The same caption goes on both sides, so each word is measured on both faces.
      alert->setAlert(messages->MSG_Finish, caption, caption);
      Wait(0.5s);
      for (const char* side : {"left_btn", "right_btn"}) {
        const Obj button = alert->Owner()->Child("Bg")->Child(side);
        const auto word = button->Child("Text")->Get<Text>();
        const Rect face = button->GetVisual()->WorldBounds();
        const float sign_end = button->Child("icon")->GetVisual()->WorldBounds().max.x;
        const float middle = word->Owner()->WorldPosition().x;
        const float width = word->PreferredWidth();
        EXPECT_LE(width, word->size.x) << caption;
        EXPECT_LE(word->PreferredHeight(), word->size.y) << caption;
        // The word's ends are worked out from its middle: 60 wide about 100, it runs from 70 to
        // 130, and the sign's box may then reach to 78 at most.
        EXPECT_GE(middle - width / 2, sign_end - 8) << caption;
        EXPECT_LE(middle + width / 2, face.max.x - 10) << caption;
        // Keeps the word from being made to fit by shrinking it too far.
        EXPECT_GE(word->fontSize, 24) << caption;
      }
      Destroy(alert->Owner());
      Step();
    }
  }
}

// A tap answers where the button is drawn and nowhere else.
TEST_F(Core, AnAlertAnswersOnceAndOnlyOnItsButton) {
  const auto alert = Instantiate(Util::getInstance().alertPrefab)->Get<MyAlert>();
  alert->setAlert(MyString.MSG_Network_Fail, MyString.Yes, MyString.No);
  alert->alertEvent = [this](int button) { notes.push_back(std::to_string(button)); };
  const Obj button = alert->Owner()->Child("Bg")->Child("right_btn");
  Wait(0.5s);
  const Vec2 middle = button->WorldPosition();
  // The button is 150 by 60, so its edges lie 75 and 30 from the middle. The last three points
  // miss it by 4; the tap that counts, at (70, -26), is just inside a corner.
  for (const Vec2 beside : {Vec2{20, 20}, middle + Vec2{0, 34}, middle + Vec2{0, -34}, middle + Vec2{79, 0}}) {
    Tap(beside);
    // Even beside the button the touch is taken by the alert and does not reach what lies under
    // it.
    EXPECT_TRUE(Input::IsOverWidget());
  }
  EXPECT_TRUE(alert);
  Tap(middle + Vec2{70, -26});
  // The answer closes the alert, so its handle is now empty. The right button reports 1.
  EXPECT_FALSE(alert);
  EXPECT_THAT(notes, ElementsAre("1"));
}

TEST_F(Core, ASwellingButtonCountsEachReturnOfTheFingerAndClicksOnlyUnderIt) {
  NewImage("button", nullptr, nullptr, {100, 100})->Add<MubraButton>()->onClick = Note("click");
  MenuState::HIDDENCNT = 52;
  world.input.Press({100, 100});
  Step();
  // The button reaches from 50 to 150, so the finger leaves it at 300 and is back on it at 100.
  for (const float x : {300, 100}) {
    world.input.Move({x, 100});
    Step();
  }
  world.input.Release();
  Step();
  EXPECT_EQ(MenuState::HIDDENCNT, 0);
  // One click, in the fourth step: one for the press, two for the moves and one for the release.
  EXPECT_THAT(notes, ElementsAre("click@4"));
}

TEST_F(Core, AnInterruptedSkeletonFadeKeepsItsRecordedStart) {
  const Obj figure = NewObject("figure");
  figure->Add<Skeleton>();
  const auto fader = figure->Add<MySkeleton>();
  fader->fadeTo(0, 1s);
  Wait(0.5s);
  // Begins when the first fade is half done, at an alpha of 0.5. That is also where the figure
  // ends up, not at the 1 asked for.
  fader->fadeTo(1, 1s);
  Wait(1.1s);
  EXPECT_NEAR(figure->Alpha(), 0.5, 0.01);
  // This way of fading is not held to the earlier start and does reach 1.
  FadeSkeleton(figure, 1, 1s);
  Wait(1.1s);
  EXPECT_NEAR(figure->Alpha(), 1, 0.001);
}

TEST_F(Core, EveryKindOfSparkleClearsItselfAway) {
  const Obj canvas = NewObject("canvas");
  canvas->Add<Effect>();
  world.input.Press({100, 100});
  for (float x = 100; x < 700; x += 30) {
    world.input.Move({x, 100});
    Step();
  }
  EXPECT_GT(canvas->ChildCount(), 3);
  // Adds the other kinds while the finger's trail is still there, so that all of them have to go
  // within the same second.
  Instantiate("Prefab/Particle/RightParticle", canvas)->Get<RightParticle>()->ShowRightParticle({0, 0}, false, 1, true);
  Instantiate("Prefab/Particle/ClickParticle", canvas);
  for (const int type : {BlingBling::kBurst, BlingBling::kTwinkle}) {
    const Obj bling = NewObject("bling", canvas);
    bling->Add<BlingBling>()->playBlingBling({0, 0}, {140, 70}, type, 1, 1, 0s, 1);
    EXPECT_EQ(bling->ChildCount(), type == BlingBling::kBurst ? 12 : 6);
  }
  Wait(1s);
  // The finger is still down but at rest, and a resting finger adds no sparkles.
  EXPECT_EQ(canvas->ChildCount(), 0);
}

// Measured from nowhere, the first held frame of a drag waits 0.01 s, so the drag's third held frame makes sparkles
// (after a wait of 0.08 s it would be the seventh).
TEST_F(Core, TheFingerTrailWaitsLeastAfterARelease) {
  const Obj canvas = NewObject("canvas");
  canvas->Add<Effect>();
  // The second drag starts far from the first and must wait just as little, so nothing of the
  // first may carry over its release.
  for (const float y : {100, 500}) {
    world.input.Press({100, y});
    Step(2);
    EXPECT_EQ(canvas->ChildCount(), 0) << "no sparkle on the first held frame";
    int steps = 0;
    // Stops at the first sparkle, or after ten moves if none comes, so a failure ends the loop
    // too.
    for (float x = 100; canvas->ChildCount() == 0 && steps < 10; ++steps) {
      world.input.Move({x += 30, y});
      Step();
    }
    EXPECT_EQ(steps, 2) << y;
    world.input.Release();
    // Lets the first drag's sparkles vanish, as the second round starts by expecting none.
    Wait(1s);
  }
}

TEST_F(Core, PaintingAndErasingChangePixelsAndCoverageFollowsTheFinger) {
  for (const bool erases : {false, true}) {
    const Obj panel = NewCanvas(erases ? R"("eraser": true)" : R"("stamps": true)");
    // The eraser starts from a full canvas and the stamps from an empty one, so the same checks
    // serve both, with 255 and 0 changed over.
    const int untouched = erases ? 255 : 0;
    PaintAt(panel, {320, 350});
    PaintAt(panel, {320, 350});
    EXPECT_EQ(AlphaAt(panel, {320, 350}), untouched) << "a still finger does nothing";
    EXPECT_EQ(PaintProgress(panel), 0);

    PaintAt(panel, {680, 350});
    // Ends the stroke, so the next touch is a new one. A line joining (680, 350) to (320, 230)
    // would pass x = 400 at about y = 257, close to the point checked below.
    EndPainting(panel);
    PaintAt(panel, {320, 230});
    EXPECT_EQ(AlphaAt(panel, {500, 350}), 255 - untouched);
    EXPECT_EQ(AlphaAt(panel, {400, 260}), untouched) << "strokes are not joined";
    // Coverage comes to the same share whether the finger adds paint or takes it away.
    EXPECT_NEAR(PaintProgress(panel), 3.0 / 7, 0.05);
  }
}

}  // namespace
}  // namespace dalomi

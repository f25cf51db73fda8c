/*
 * Paints in the demo scenes by moving the input as a finger would, then samples the texture to see
 * what was drawn. Each test opens a scene, which replaces the one before, and then taps widgets
 * and draws strokes; each of these ends with a few steps to settle, so pixels can be read right
 * after it. Settings made by a tap stay on for later strokes in the same scene, so the order of
 * the lines inside a test matters.
 */
#include <gtest/gtest.h>

#include "app/game.h"
#include "core/painting/painter.h"
#include "engine/engine.h"

namespace dalomi {
namespace {

constexpr Vec2 kSheet{640, 430};
constexpr Vec2 kSheetSize{600, 400};

// Places are measured from the middle of the sheet.
class PaintingDemos : public testing::Test {
 protected:
  PaintingDemos() { SetUpGame(_world); }

  void Open(const std::string& scene) {
    _world.LoadScene(scene);
    Settle();
  }

  void Settle() {
    for (int step = 0; step < 4; ++step) _world.Step();
  }

  // The input is only seen when the world steps. There is a step after the press and one after the
  // last move, or the stroke's two ends would be missed. With `from` equal to `to` the finger
  // stays in place.
  void Stroke(Vec2 from, Vec2 to, int steps = 10) {
    _world.input.Press(kSheet + from);
    _world.Step();
    for (int step = 1; step <= steps; ++step) {
      _world.Step();
      _world.input.Move(kSheet + Lerp(from, to, static_cast<float>(step) / steps));
    }
    _world.Step();
    _world.input.Release();
    Settle();
  }

  void Across(float y, int steps = 10) { Stroke({-250, y}, {250, y}, steps); }

  // `along` is how far to the right of the widget's middle.
  void Tap(const std::string& name, float along = 0) {
    // Stroke adds the sheet's middle, so it is taken off here.
    const Vec2 at = FindObject(name)->WorldPosition() - kSheet + Vec2{along, 0};
    Stroke(at, at, 1);
  }

  static Color ColourOf(const TextureRef& texture, Vec2 place) {
    // Turns a place into texture coordinates from 0 to 1, with y flipped: the middle gives (0.5,
    // 0.5), and the top left corner (-300, 200) gives (0, 0).
    return texture->GetPixels().Sample(place * Vec2{1, -1} / kSheetSize + 0.5F);
  }
  static Color Painted(Vec2 place) { return ColourOf(FindObject("painter")->Get<Painter>()->renderTexture(), place); }
  static bool AreAlike(Color a, Color b) {
    const Color gap = a - b;
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) < 0.06F;
  }

  // Fails the running test on any logged line of level Missing or above. It is declared before the
  // world, so it listens while the world is made and until it is gone.
  Log::Listener _faults{[](Log::Level level, std::string_view line) { EXPECT_LT(level, Log::Level::Missing) << line; }};
  World _world;
};

TEST_F(PaintingDemos, EveryToggleAndSliderOfThePadsChangesWhatIsDrawn) {
  for (const char* scene : {"Demo.Pad", "Demo.QuadPad"}) {
    SCOPED_TRACE(scene);
    Open(scene);
    Tap("blue");
    Across(150);
    EXPECT_TRUE(AreAlike(Painted({0, 150}), *ParseColor("#5db4ee")));
    // 30 below the stroke is still bare with the pen's first width. The same distance is covered
    // further down, once the slider has widened the pen.
    EXPECT_EQ(Painted({0, 120}).a, 0);

    Tap("penScaleBar", 159);
    Tap("isColorfulBar");
    Across(50, 60);
    EXPECT_GT(Painted({0, 20}).a, 0.95F);
    EXPECT_FALSE(AreAlike(Painted({-150, 50}), Painted({150, 50})));
    // Switched off again, as the next strokes are checked for colours of their own.
    Tap("isColorfulBar");

    Tap("strawberry");
    Stroke({-200, -100}, {-200, -100});
    EXPECT_GT(Painted({-218, -90}).r, Painted({-218, -90}).b + 0.2F);

    Tap("round");
    Tap("penAlphaBar");
    Tap("penLerp", 159);
    // A single long move with a wide spacing leaves separate dabs: one covers 46, at about half
    // strength, and 94 lies in a gap.
    Stroke({-50, -100}, {250, -100}, 1);
    EXPECT_NEAR(Painted({46, -100}).a, 0.52F, 0.05F);
    EXPECT_EQ(Painted({94, -100}).a, 0);

    // Back to full strength, so that one touch of the eraser clears the paint.
    Tap("penAlphaBar", 159);
    Tap("isEarseBar");
    Stroke({0, 150}, {0, 150});
    EXPECT_LT(Painted({0, 150}).a, 0.05F);
    EXPECT_GT(Painted({100, 150}).a, 0.95F);
    Tap("clear");
    EXPECT_EQ(Painted({100, 150}).a, 0);
  }
}

TEST_F(PaintingDemos, IcingJoinsTheBiscuitAndStaysOnIt) {
  Open("Demo.Icing");
  const TextureRef biscuit = FindObject("picture")->Get<RawImage>()->texture;
  const Color plain = ColourOf(biscuit, {0, 0});
  // Starts left of the sheet, whose edge is at -300, and crosses nearly all of it, so the icing
  // also passes places off the biscuit.
  Stroke({-400, 0}, {290, 0}, 30);
  EXPECT_LT(ColourOf(biscuit, {0, 0}).g, plain.g - 0.2F);
  EXPECT_EQ(ColourOf(biscuit, {270, 0}).a, 0);
  // After the stroke the icing is in the biscuit's own texture and the painter's layer is empty
  // again.
  EXPECT_EQ(Painted({0, 0}).a, 0);
}

TEST_F(PaintingDemos, AScribbleLaysTheChosenPictureOverTheEarlierOne) {
  // The picture's colour at the same place on the sheet, since a stroke shows the part of the
  // picture that lies under it.
  const auto source = [](const char* name, Vec2 place) {
    return ColourOf(TextureOf(SpriteOf(FindObject(name))), place);
  };
  for (const char* scene : {"Demo.Overlay", "Demo.Scribble"}) {
    SCOPED_TRACE(scene);
    Open(scene);
    Across(0);
    Tap("citrus");
    Stroke({0, -150}, {0, 150});
    EXPECT_TRUE(AreAlike(Painted({-200, 0}), source("berries", {-200, 0})));
    EXPECT_TRUE(AreAlike(Painted({0, 0}), source("citrus", {0, 0})));
    EXPECT_EQ(Painted({200, 150}).a, 0);
  }
}

TEST_F(PaintingDemos, RubbingShowsItsProgressAndResetCoversUpAgain) {
  Open("Demo.Erase");
  const auto text = FindObject("proTex")->Get<Text>();
  // Nine rows, 45 apart, that run past both side edges at 300, so no strip is left uncovered.
  for (float y = -180; y <= 180; y += 45) Stroke({-320, y}, {320, y});
  EXPECT_EQ(text->text, "Progress:100%");
  EXPECT_EQ(FindObject("proBar")->Get<Image>()->size.x, 300);
  EXPECT_EQ(Painted({0, 0}).a, 0);
  Tap("reset");
  EXPECT_EQ(text->text, "Progress:0%");
  EXPECT_EQ(Painted({0, 0}).a, 1);
}

}  // namespace
}  // namespace dalomi

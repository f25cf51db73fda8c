/*
 * Draws small worlds through an offscreen window and reads single pixels back, so the renderer is
 * checked by what it shows. One design unit is one pixel here and the test squares are 100 units
 * wide, so edges lie 50 from a centre. Pages carry decoders of their own, which the window calls
 * from other threads. A shared log records their scales and how many ran at once, and tests
 * present frames until loading ends before they read it.
 */
#include <SDL.h>

#include <mutex>
#include <thread>

#include "engine/platform/window.h"
#include "support/world_test.h"

namespace dalomi {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};

// Adds up the differences of red, green and blue and leaves alpha out. The limit of 0.03 is about
// 7 steps of 255 for the three together.
MATCHER_P(Looks, color, "") {
  const Color off = arg - color;
  *result_listener << "it is " << arg.r << ", " << arg.g << ", " << arg.b;
  return std::abs(off.r) + std::abs(off.g) + std::abs(off.b) < 0.03F;
}

// Draws with the game's own renderer, on black.
class Drawing : public WorldTest {
 protected:
  // 100 by 100 about its pivot, filling a page of 150 by 150 pixels.
  static Sprite Square(std::shared_ptr<const Page> page) {
    const Rect area = Rect::Around({0, 0}, {100, 100});
    return std::make_shared<SpriteData>(
        SpriteData{.page = std::move(page), .rect = {{0, 0}, {150, 150}}, .quad = area, .bounds = area});
  }
  static Sprite Square(Color color) {
    // The decoder fills the full size whatever scale it is asked for, so these pages cannot show
    // which copy was drawn.
    return Square(
        std::make_shared<Page>(Page{.size = {150, 150}, .decode = [color](float) { return Pixels(150, 150, color); }}));
  }
  // Captures the world afresh at each call. World y grows upwards and picture rows downwards, so y
  // = 100 is read from row 620.
  Color At(int x, int y) { return window.Capture(world).ColorAt(x, 720 - y); }

  // What the pages made by LoggedPage were asked of, from other threads.
  struct Decodings {
    std::mutex mutex;
    int running = 0;
    int mostAtOnce = 0;
    std::vector<float> scales;
  };
  std::shared_ptr<Page> LoggedPage() {
    // The lambda holds its own share of the log, so the log lives as long as any page that writes
    // to it.
    const auto decode = [log = decodings](float scale) {
      {
        const std::scoped_lock lock(log->mutex);
        log->mostAtOnce = std::max(log->mostAtOnce, ++log->running);
        log->scales.push_back(scale);
      }
      // Sleeps without the lock, so that a second decoding could begin meanwhile and be counted in
      // mostAtOnce.
      std::this_thread::sleep_for(20ms);
      const std::scoped_lock lock(log->mutex);
      --log->running;
      const int side = static_cast<int>(std::lround(150 * scale));
      return Pixels(side, side, kRed);
    };
    return std::make_shared<Page>(Page{.size = {150, 150}, .decode = decode});
  }
  // Gives up after 1000 frames, so a page that never arrives fails a check instead of hanging the
  // test.
  void PresentUntilLoaded() {
    for (int frame = 0; window.IsLoading() && frame < 1000; ++frame) {
      window.Present(world);
      std::this_thread::sleep_for(1ms);
    }
  }

  std::shared_ptr<Decodings> decodings = std::make_shared<Decodings>();

  Window window{{.isOffscreen = true}};
};

TEST_F(Drawing, SpritesLieByOrderThenByTreeAndBlend) {
  NewSprite("front", Square(kRed), nullptr, {100, 100}, 2)->SetAlpha(0.5F);
  NewSprite("hidden", Square(kWhite), nullptr, {150, 100}, 1);
  // Has the same order as the white one but comes later in the tree, so it covers it. At 120 half
  // red lies over this blue, which gives 0.5, 0, 0.5.
  NewSprite("back", Square(kBlue), nullptr, {150, 100}, 1);
  EXPECT_THAT(At(120, 100), Looks(Color{0.5F, 0, 0.5F}));
  EXPECT_THAT(At(180, 100), Looks(kBlue));
}

TEST_F(Drawing, MasksShowInsideSpritesAndHideOutsideOnes) {
  NewSprite("inside", Square(kRed), nullptr, {100, 100})->Get<SpriteRenderer>()->masking = Masking::Inside;
  NewSprite("outside", Square(kBlue), nullptr, {200, 100})->Get<SpriteRenderer>()->masking = Masking::Outside;
  const Obj mask = NewObject("mask");
  mask->Add<SpriteMask>()->sprite = Square(kWhite);
  mask->position = {150, 100};
  mask->SetScale(100);
  // The mask spans 100 to 200. Red, from 50 to 150, is left from 100 on, and blue, from 150 to
  // 250, from 200 on.
  for (const auto& [x, color] : {std::pair{75, kBlack}, {125, kRed}, {175, kBlack}, {225, kBlue}})
    EXPECT_THAT(At(x, 100), Looks(color)) << x;
  // With no mask active there is no inside, so red vanishes and blue is whole again.
  mask->SetActive(false);
  EXPECT_THAT(At(125, 100), Looks(kBlack));
  EXPECT_THAT(At(175, 100), Looks(kBlue));
}

// Each run of masked sprites is drawn aside before the picture, and must still be laid in its own place among the rest.
TEST_F(Drawing, MaskedRunsKeepTheirOrderAmongPlainSprites) {
  NewSprite("low", Square(kRed), nullptr, {100, 100}, 1)->Get<SpriteRenderer>()->masking = Masking::Inside;
  NewSprite("plain", Square(kBlue), nullptr, {150, 100}, 2);
  NewSprite("high", Square(kGreen), nullptr, {200, 100}, 3)->Get<SpriteRenderer>()->masking = Masking::Outside;
  const Obj mask = NewObject("mask");
  mask->Add<SpriteMask>()->sprite = Square(kWhite);
  mask->position = {120, 100};
  mask->SetScale(100);
  // The mask spans 70 to 170. At 130 red passes the mask but blue lies over it, at 160 green is
  // masked off, and at 190 green is back on top.
  for (const auto& [x, color] :
       {std::pair{60, kBlack}, {90, kRed}, {130, kBlue}, {160, kBlue}, {190, kGreen}, {240, kGreen}})
    EXPECT_THAT(At(x, 100), Looks(color)) << x;
}

// Masking draws aside on pictures that cover only the area masked, so they must grow with it.
TEST_F(Drawing, AMaskedAreaThatGrowsIsDrawnWhole) {
  const Obj inside = NewSprite("inside", Square(kRed), nullptr, {300, 200});
  inside->Get<SpriteRenderer>()->masking = Masking::Inside;
  const Obj mask = NewObject("mask");
  mask->Add<SpriteMask>()->sprite = Square(kWhite);
  mask->position = {300, 200};
  mask->SetScale(100);
  // Drawn once while small, so that the area has to grow from an earlier size.
  EXPECT_THAT(At(300, 200), Looks(kRed));
  inside->SetScale(400);
  mask->position = {400, 200};
  mask->SetScale(400);
  // The sprite now spans 100 to 500 and the mask 200 to 600, so only 200 to 500 is in both: 120
  // has no mask and 550 no sprite.
  for (const auto& [x, y, color] :
       {std::tuple{120, 30, kBlack}, {220, 30, kRed}, {480, 380, kRed}, {550, 200, kBlack}, {300, 200, kRed}})
    EXPECT_THAT(At(x, y), Looks(color)) << x << ", " << y;
}

// The strokes are read pixel for pixel when they have the size of the source's pixels, and filtered when not.
TEST_F(Drawing, ErasingUncoversWhatLiesBelow) {
  NewSprite("flesh", Square(kBlue), nullptr, {100, 100});
  const Sprite skin = Square(std::make_shared<Page>(Page{.size = {150, 150}, .decode = [](float) {
                                                           Pixels pixels(150, 150, kRed);
                                                           // Rows run from the top, so the first 75 of 150 make
                                                           // the upper half green.
                                                           std::fill(pixels.data.begin(),
                                                                     pixels.data.begin() + 150 * 75, ToBytes(kGreen));
                                                           return pixels;
                                                         }}));
  // At 150 the strokes match the page pixel for pixel; at 100 each of their pixels covers one and
  // a half of the page's.
  for (const int side : {100, 150}) {
    const TextureRef strokes = NewRenderTexture(side, side);
    strokes->Clear(kWhite);
    const auto peel = NewObject("peel")->Add<QuadRenderer>();
    peel->Owner()->position = {100, 100};
    peel->Owner()->SetScale(100);
    peel->material = std::make_shared<Material>();
    peel->material->SetTexture("_SourceTex", TextureOf(skin));
    peel->material->SetTexture("_RenderTex", strokes);
    EXPECT_THAT(At(100, 130), Looks(kGreen)) << side;
    EXPECT_THAT(At(100, 70), Looks(kRed)) << side;

    Material eraser;
    // With a source factor of zero the white band adds nothing of its own and only takes away from
    // the strokes.
    eraser.SetFloat("_BlendSrc", kBlendZero);
    const float pixel = side / 100.0F;
    // The band runs 20 below the top edge, at world y 130, and is 10 thick, so it covers 125 to
    // 135 and leaves 110 alone.
    strokes->DrawBand(Vec2{20, 20} * pixel, Vec2{80, 20} * pixel, 10 * pixel, kWhite, eraser);
    EXPECT_THAT(At(100, 130), Looks(kBlue)) << side;
    EXPECT_THAT(At(100, 110), Looks(kGreen)) << side;
    EXPECT_THAT(At(100, 70), Looks(kRed)) << side;
    Destroy(peel->Owner());
  }
}

TEST_F(Drawing, AFilledImageShowsItsShareFromItsSide) {
  using From = Image::FillFrom;
  const auto image = NewImage("bar", Square(kRed), nullptr, {100, 100})->Get<Image>();
  image->SetFill(0.25F);
  for (const auto& [from, way] : {std::pair{From::Left, glm::ivec2{-1, 0}},
                                  {From::Right, {1, 0}},
                                  {From::Bottom, {0, -1}},
                                  {From::Top, {0, 1}}}) {
    image->fillFrom = from;
    // A quarter of 100 is 25, so the fill ends 25 from the centre: 28 out is red and 22 out is
    // not.
    EXPECT_THAT(At(100 + way.x * 28, 100 + way.y * 28), Looks(kRed));
    EXPECT_THAT(At(100 + way.x * 22, 100 + way.y * 22), Looks(kBlack));
  }
}

// A font without Korean would draw the same box for both syllables.
TEST_F(Drawing, KoreanSyllablesHaveTheirOwnShapesAndColours) {
  const auto text = NewObject("text")->Add<Text>();
  text->Owner()->position = {100, 100};
  text->fontSize = 60;
  const auto red_pixels = [&](const std::string& syllable) {
    text->text = "<color=red>" + syllable + "</color>";
    // Counts exact matches, which leaves out the blended edges of the strokes.
    return std::ranges::count(window.Capture(world).data, Rgba{255, 0, 0, 255});
  };
  EXPECT_GT(red_pixels("그"), 200);
  EXPECT_GT(red_pixels("뿔"), red_pixels("그") * 3 / 2);
}

TEST_F(Drawing, ASkeletonsPictureSwingsWithItsBoneAndMirrors) {
  auto data = std::make_shared<SkeletonData>("arm", Data::Parse(R"({
    "bones": [{"name": "root", "parent": -1}, {"name": "hand", "parent": 0, "at": [200, 0]}],
    "slots": [{"name": "hand", "bone": 1}],
    "animations": {"up": {"length": 1, "timelines": [{"kind": "turn", "target": 0, "keys": [[0, 0], [1, 90]]}]}}})"));
  data->setupPose.slots[0].picture = Square(kRed);
  const auto skeleton = NewObject("arm")->Add<Skeleton>();
  skeleton->Owner()->position = {400, 300};
  // The negative x scale mirrors the hand from 200 right of the root to 200 left of it, at x =
  // 200. A turn of 90 then brings it straight above the root, at y = 500.
  skeleton->Owner()->scale = {-100, 100};
  skeleton->SetData(data);
  skeleton->Play(0, "up", false);
  EXPECT_THAT(At(200, 300), Looks(kRed));
  Wait(1s);
  EXPECT_THAT(At(200, 300), Looks(kBlack));
  EXPECT_THAT(At(400, 500), Looks(kRed));
}

TEST_F(Drawing, ATrailFollowsItsObjectAndExpires) {
  const Obj finger = NewObject("finger");
  finger->position = {100, 100};
  finger->Add<Trail>()->startColor = kRed;
  Tween::Move(finger, {300, 100}, 0.2s).Ease(Linear);
  Wait(0.2s);
  // The finger passed 250 at three quarters of the way, 0.05 s ago, so the trail is still bright
  // there.
  EXPECT_GT(At(250, 100).r, 0.8F);
  Wait(0.5s);
  EXPECT_THAT(At(250, 100), Looks(kBlack));
}

TEST_F(Drawing, OnlyTheFirstFingerIsThePointerAndLosingFocusLiftsIt) {
  const auto send = [&](SDL_Event event) {
    SDL_PushEvent(&event);
    window.PumpEvents(world);
    Step();
  };
  send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.25F, .y = 0.25F}});
  send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 8, .x = 0.9F, .y = 0.9F}});
  send({.tfinger = {.type = SDL_FINGERUP, .fingerId = 8, .x = 0.9F, .y = 0.9F}});
  EXPECT_TRUE(Input::Held());
  // 0.25 of 1280 is 320. Fingers are measured from the top, so a quarter down is 540 up of 720.
  EXPECT_EQ(Input::Position(), Vec2(320, 540));
  // Finger 7 was never lifted, so the release can only come from the lost focus.
  send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  EXPECT_TRUE(Input::Released());
}

// Each decoding takes memory the size of its page, and more, so held pages take their turn.
TEST_F(Drawing, HeldPagesAreDecodedOneAtATimeAtTheWindowsScale) {
  // No picture is drawn from these pages: the hold alone makes them load.
  PageHold hold;
  for (int i = 0; i < 4; ++i) hold.Add(LoggedPage());
  EXPECT_TRUE(window.IsLoading());
  PresentUntilLoaded();
  EXPECT_FALSE(window.IsLoading());
  EXPECT_EQ(decodings->mostAtOnce, 1);
  // Pages are painted half as fine again as a window of the design size shows them.
  EXPECT_THAT(decodings->scales, testing::Each(testing::FloatEq(2.0F / 3)));
  EXPECT_EQ(decodings->scales.size(), 4U);
}

// A picture drawn twice its size is as soft here as in a window so large that there is no finer copy to be had.
TEST_F(Drawing, APictureDrawnLargerNeedsNoFinerCopy) {
  const Obj big = NewSprite("big", Square(LoggedPage()));
  big->position = {300, 300};
  big->SetScale(2 * kPixelsPerUnit);
  PresentUntilLoaded();
  EXPECT_THAT(At(300, 300), Looks(kRed));
  // Twice the size would call for 2 / 1.5 = 4/3 of the page, yet the one decoding is at the usual
  // 2/3.
  EXPECT_THAT(decodings->scales, testing::ElementsAre(testing::FloatEq(2.0F / 3)));
}

// A twinkle comes and goes all through a dish, shown small each time from its page's coarsest copy. That copy waits a
// minute for it, and is then let go like any other.
TEST_F(Drawing, AHeldPageKeepsItsCoarsestCopyWhileItsPicturesRest) {
  const auto page = LoggedPage();
  PageHold hold;
  hold.Add(page);
  const Obj small = NewSprite("small", Square(page));
  small->position = {300, 300};
  small->SetScale(0.5F * kPixelsPerUnit);
  // Presents once while the picture is hidden, so that a copy whose time is up can be let go
  // before the picture is wanted again.
  const auto rest = [&](Seconds time) {
    small->SetActive(false);
    Wait(time);
    window.Present(world);
    small->SetActive(true);
    PresentUntilLoaded();
  };
  PresentUntilLoaded();
  rest(3s);
  EXPECT_THAT(At(300, 300), Looks(kRed));
  // At half size the picture needs 50 of the page's 150 pixels, a scale of 1/3. The finer copy
  // follows, and a rest of three seconds adds no third decoding.
  EXPECT_THAT(decodings->scales, testing::ElementsAre(testing::FloatEq(1.0F / 3), testing::FloatEq(2.0F / 3)));
  rest(61s);
  EXPECT_THAT(At(300, 300), Looks(kRed));
  EXPECT_EQ(decodings->scales.size(), 3U);
}

}  // namespace
}  // namespace dalomi

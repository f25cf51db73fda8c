/*
 * Tests the way from SVG sources to atlas pages. The fixture writes a small symbol library, and
 * the drawing tests expand and rasterise a one-sprite sheet and then probe single pixels or sums
 * of them. The later tests bake whole atlases and look at the reported faults, the JSON and WebP
 * output, and the cache.
 */
#include <fmt/core.h>

#include "baker/art/expander.h"
#include "baker/art/raster.h"
#include "baker/atlas/atlases.h"
#include "baker/atlas/webp.h"
#include "baker/baker_test.h"

namespace dalomi::baker {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Pixels hold alpha, red, green and blue from the top byte down.
constexpr uint32_t kInkPixel = 0xff5b3424;
constexpr int kCentre = 100;

class Art : public BakerTest {
 protected:
  // By default the ball has a radius of 60 and the strip shows 10 of its 90 units. The strip's
  // clip has the same id at each use but a width that varies, which the test of ids depends on.
  Art() {
    Write("art/library/foods.svg", R"svg(<svg>
      <symbol id="ball" r="60"><circle class="solid" r="${r}" fill="#ff9232"/></symbol>
      <symbol id="strip" w="10">
        <clipPath id="clip"><rect width="${w}" height="10"/></clipPath>
        <rect width="90" height="10" clip-path="url(#clip)"/>
      </symbol></svg>)svg");
  }

  // One pixel to a unit, with the origin at kCentre.
  Image Draw(const std::string& content) {
    Write("art/sheet.svg", "<svg><sprite name='s'>" + content + "</sprite></svg>");
    const ArtLibrary library(_context.data, _context.errors);
    // Takes the first sprite of the last file, so the sheet has to load after the library.
    const std::string svg = Expander::Expand(library, library.Files().back()->Sprites().at(0));
    return Rasterise(svg, {-kCentre, -kCentre, 2 * kCentre, 2 * kCentre}, 2 * kCentre, 2 * kCentre, {});
  }
};

TEST_F(Art, OutlinesKeepTheirWeightAndShadeItsSide) {
  // All three come out with a radius of 60.5, the second as 12.1 x 5, so scaling, turning and
  // flipping must change neither the outline nor the side of the shade.
  for (const char* ball : {"r='60.5'", "r='12.1' scale='5'", "r='60.5' rotate='140' flip='true'"}) {
    const Image image = Draw(fmt::format("<draw of='ball' {}/>", ball));
    int ink = 0;
    // Counts opaque pixels with little red from the left edge to the centre. Ink has a red of 0x5b
    // and counts; the fill has 0xff and does not.
    for (int x = 0; x < kCentre; ++x) ink += image.Alpha(x, kCentre) > 128 && (image.At(x, kCentre) >> 16 & 255) < 128;
    EXPECT_EQ(ink, 5) << ball;
    EXPECT_EQ(image.At(kCentre - 38, kCentre - 38), 0xffff9232) << ball;
    // Compared as one number, an opaque pixel is below this only when its red is under 255, which
    // means it is shaded.
    EXPECT_LT(image.At(kCentre + 38, kCentre + 38), 0xffff0000) << ball;
  }
}

TEST_F(Art, IdsStayWithTheirOwnDrawing) {
  // Three clips share one id here. If they were mixed up, a strip would be cut to 1, or both to
  // the same width.
  const Image image = Draw(
      "<clipPath id='clip'><rect width='1' height='1'/></clipPath>"
      "<draw of='strip' w='20'/><draw of='strip' w='50' y='20'/>");
  EXPECT_EQ(image.Crop({0, kCentre, 200, 10}).Drawn().width, 20);
  EXPECT_EQ(image.Crop({0, kCentre + 20, 200, 10}).Drawn().width, 50);
}

TEST_F(Art, SlicesReassembleWithoutASeam) {
  const Image whole = Draw("<draw of='ball'/>");
  // The two shapes meet along a slanted line from (-20, -99) to (30, 99), straight through the
  // ball.
  const Image pieces = Draw(
      "<slice d='M-99-99H-20L30 99H-99'><draw of='ball'/></slice>"
      "<slice d='M99-99H-20L30 99H99'><draw of='ball'/></slice>");
  for (size_t i = 0; i < whole.pixels.size(); ++i) {
    // Pixels on the soft rim of the ball are left out; only those that are opaque in the whole
    // drawing must match.
    if (whole.pixels[i] >> 24 < 255) continue;
    for (const int shift : {0, 8, 16, 24})
      ASSERT_NEAR(whole.pixels[i] >> shift & 255, pieces.pixels[i] >> shift & 255, 3) << i;
  }
}

TEST_F(Art, ACutIsOutlinedAndFacedOnlyWhereItCrossesTheDrawing) {
  const Image image = Draw("<slice rect='0 -90 90 180' edge='true' face='#ffffff'><draw of='ball'/></slice>");
  // The cut runs along x = 0. Just inside it lies ink and further in the white face, but at 80
  // above the centre the cut is outside the ball and must draw nothing.
  EXPECT_EQ(image.At(kCentre + 2, kCentre), kInkPixel);
  EXPECT_EQ(image.At(kCentre + 10, kCentre), 0xffffffff);
  EXPECT_EQ(image.At(kCentre + 2, kCentre - 80), 0u);
  EXPECT_EQ(image.At(kCentre - 2, kCentre), 0u);
}

TEST_F(Art, ScatterFollowsItsSeedAndKeepsPiecesApart) {
  const auto scatter = [&](int seed) {
    return Draw(fmt::format("<scatter count='20' seed='{}' ellipse='0 0 80 80'><circle r='5'/></scatter>", seed))
        .pixels;
  };
  EXPECT_TRUE(scatter(1) == scatter(1));
  EXPECT_FALSE(scatter(1) == scatter(2));
  double area = 0;
  for (const uint32_t pixel : scatter(3)) area += (pixel >> 24) / 255.0;
  // A circle of radius 5 covers about 78.5, so 20 apart cover 1570. An overlap of more than about
  // a quarter of one circle fails.
  EXPECT_NEAR(area, 20 * 78.5, 20);
}

TEST_F(Art, EveryFaultIsReportedWithItsLine) {
  Write("art/broken.svg", "<svg>\n<g>\n</svg>");
  Write("art/sheet.svg", R"(<svg atlas="A">
    <sprite name="a"><draw of="bowl"/></sprite>
    <sprite name="b"><draw of="ball" radius="3"/></sprite>
    <symbol id="loop"><draw of="loop"/></symbol><sprite name="c"><draw of="loop"/></sprite>
    <sprite name="d"/>
    <sprite name="d"/></svg>)");
  BakeAtlases(_context);
  // One run has to report all five, so a fault must not end the bake, and an extra message fails
  // the test too. Only the start of the first is compared, as the rest is the parser's wording.
  EXPECT_THAT(Faults(),
              UnorderedElementsAre(testing::StartsWith("art/broken.svg:3: "), "art/sheet.svg:2: unknown symbol 'bowl'",
                                   "art/sheet.svg:3: symbol 'ball' has no parameter 'radius'",
                                   "art/sheet.svg:4: a drawing contains itself",
                                   "art/sheet.svg:6: sprite 'A/d' is already defined at art/sheet.svg:5"));
}

TEST_F(Art, AtlasesPlaceSpritesAboutTheirPivot) {
  Write("art/sheet.svg", R"(<svg atlas="A">
    <sprite name="a" box="0 0 100 100"><rect x="10" y="20" width="40" height="20" fill="#f00"/></sprite>
    <sprite name="b" centre="true"><rect width="20" height="60" fill="#fff" opacity=".5"/></sprite></svg>)");
  BakeAtlases(_context);
  const Value atlas = Baked("atlases/A.json");
  const Value &a = *atlas.Find("sprites")->Find("a"), &b = *atlas.Find("sprites")->Find("b");
  // The y axis turns upwards: a rectangle from 20 to 40 below the top of the box becomes -40 to
  // -20. The centred sprite of 20 by 60 reaches from -10 to 10 and from -30 to 30.
  EXPECT_EQ(Json(*a.Find("quad")), "[10,-40,50,-20]");
  EXPECT_EQ(Json(*a.Find("bounds")), "[0,-100,100,0]");
  EXPECT_EQ(Json(*a.Find("outline")), "[[10,-20],[10,-40],[50,-40],[50,-20]]");
  EXPECT_EQ(Json(*b.Find("quad")), "[-10,-30,10,30]");

  const Image page = DecodeWebp(ReadFile(_context.out / atlas.Find("pages")->items.at(0).Find("file")->text));
  const auto corner = [&](const Value& sprite, int inset) {
    const std::vector<Value>& rect = sprite.Find("rect")->items;
    return page.At(static_cast<int>(rect[0].number) + inset, static_cast<int>(rect[1].number) + inset);
  };
  // One pixel outside its rectangle, the opaque sprite continues its edge colour, while the
  // translucent one has a clear border. White at half opacity is stored with its colour multiplied
  // by alpha, hence four times 0x80.
  EXPECT_EQ(corner(a, -1), 0xffff0000);
  EXPECT_EQ(corner(b, 0), 0x80808080);
  EXPECT_EQ(corner(b, -1), 0u);
}

TEST_F(Art, OnlyWhatChangedIsBakedAgain) {
  int runs = 0;
  const auto bake = [&] {
    _context.Step("atlases", {"art"}, {"atlases"}, [&] {
      ++runs;
      BakeAtlases(_context);
    });
  };
  const auto sheet = [&](int radius) {
    Write("art/sheet.svg", fmt::format("<svg atlas='A'><sprite name='a'><draw of='ball' r='{}'/></sprite>"
                                       "<sprite name='b' dishes='Cake'><draw of='strip'/></sprite></svg>",
                                       radius));
  };
  sheet(9);
  bake();
  bake();
  EXPECT_EQ(runs, 1);
  const size_t cached = ListFiles(_root / "cache", ".webp").size();

  sheet(20);
  bake();
  // The entries of the first bake stay in the cache, so only the additions are counted.
  EXPECT_EQ(ListFiles(_root / "cache", ".webp").size(), cached + 2) << "one sprite and its page";
  EXPECT_EQ(ListFiles(_context.out, ".webp").size(), 2u);

  // The sources are unchanged here, so the missing output alone must make the step run again.
  std::filesystem::remove(_context.out / "atlases/A.json");
  bake();
  EXPECT_TRUE(std::filesystem::exists(_context.out / "atlases/A.json"));
  EXPECT_THAT(Faults(), IsEmpty());
}

}  // namespace
}  // namespace dalomi::baker

#include "stages/boil/afloat.h"
#include "support/stage_play.h"

namespace dalomi {
namespace {

Obj Gauge() { return FindObject("Gauge"); }
bool GaugeIsFull() { return Gauge() && Gauge()->Get<Image>()->Fill() == 1; }
std::vector<Obj> Pieces() { return Player::AllShown("multi", Player::Panel()->Child("sources/pieces")); }

struct Motion {
  float turned = 0;
  float gravity = 0;
};

// The most that a tween turns any piece from where it lay at the start (the bodies are kept from spinning), and the
// strongest pull that bobs one.
Motion Watch(DishRun& run, Seconds time) {
  std::vector<std::pair<Obj, float>> start;
  for (const Obj piece : Pieces()) {
    start.emplace_back(piece, piece->angle);
    piece->Get<Rigidbody>()->hasFixedRotation = true;
  }
  Motion most;
  for (int step = 0; step < time.count() * 60; ++step) {
    run.Child().Step(1);
    for (const auto& [piece, angle] : start) {
      most.turned = std::max(most.turned, std::abs(piece->angle - angle));
      most.gravity = std::max(most.gravity, std::abs(piece->Get<Rigidbody>()->gravityScale));
    }
  }
  return most;
}

// A stir that ends the stage stops every shake where it stands, and the pieces only bubble, ever more calmly. The
// pasta's first stir, after which more goes in, leaves its pieces bobbing as hard as before.
TEST(PotStirring, OnlyTheLastStirStopsThePiecesShaking) {
  constexpr float kBubbling = 40;
  struct Case {
    const char* dish;
    int stage;
    bool settles;
  };
  for (const Case& c : {Case{"IceFlake", 6, true}, Case{"SpicyChicken", 8, true}, Case{"Pasta", 5, false}}) {
    DishRun run(OnlyStage(c.dish, c.stage));
    run.PlayTo(c.stage);
    ASSERT_TRUE(run.PlayUntil([&] { return GaugeIsFull() && run.Game()._clearStage; })) << c.dish;
    run.Child().Release();
    ASSERT_FALSE(Pieces().empty()) << c.dish;
    const Motion motion = Watch(run, 3s);
    EXPECT_EQ(motion.gravity <= kBubbling, c.settles) << c.dish;
    if (c.settles) {
      EXPECT_LT(motion.turned, 0.01F) << c.dish;
    }
  }
}

TEST(PotStirring, TheHintArrowShowsAtOnce) {
  DishRun run(OnlyStage("IceFlake", 6));
  run.PlayTo(6);
  ASSERT_TRUE(run.PlayUntil([] { return static_cast<bool>(Player::Panel()->FindChild("material_3")); }));
  run.Child().Release();
  ASSERT_TRUE(run.Child().WaitUntil([] { return static_cast<bool>(Player::Panel()->FindChild("arrow_1")); }, 5s));
  EXPECT_EQ(Player::Panel()->FindChild("arrow_1")->Alpha(), 1);
}

TEST(FryingPan, TheEggSetsAndSoaksUpTheOil) {
  DishRun run(OnlyStage("Gimbab", 4));
  run.PlayTo(4);
  ASSERT_TRUE(run.PlayUntil([&] { return static_cast<bool>(Player::FirstShown("cooked")); }));
  const Obj egg = Player::FirstShown("cooked")->Parent();
  ASSERT_TRUE(Player::FirstShown("broth"));
  run.Child().Wait(1.5s);
  EXPECT_EQ(egg->Child("raw")->Alpha(), 0);
  EXPECT_EQ(egg->Child("cooked")->Alpha(), 1);
  EXPECT_TRUE(Player::FirstShown("broth"));
  run.Child().Wait(0.5s);
  EXPECT_FALSE(Player::FirstShown("broth"));
  ExpectFinishes(run);
}

// Where the water lies over the food, it and the soup it becomes are clear, and the pieces show through them.
TEST(PotWater, TheRamenAndTheCurryBoilOverTheirPieces) {
  struct Case {
    const char* dish;
    int stage;
    int order;
    const char* last;
  };
  for (const Case& c : {Case{"Ramen", 5, 29, "broth_ramen"}, Case{"CurryRice", 5, 50, "broth_clear_water"},
                        Case{"UhmukUdong", 6, -8, "broth_soy"}}) {
    DishRun run(OnlyStage(c.dish, c.stage));
    run.PlayTo(c.stage);
    run.Child().Wait(4s);
    const Obj water = Player::FirstShown(c.order > 0 ? "broth_clear_water" : "boiling_water");
    ASSERT_TRUE(water) << c.dish;
    EXPECT_EQ(water->Order(), c.order) << c.dish;
    run.PlayUntil([&] { return run.HasStageEnded(); });
    std::vector<Obj> liquids = Player::Panel()->Children();
    std::erase_if(liquids, [](Obj child) {
      return !child->IsActive() || !(child->name.starts_with("broth") || child->name.starts_with("boiling_water"));
    });
    ASSERT_EQ(liquids.size(), 1) << c.dish;
    EXPECT_TRUE(liquids[0]->name.starts_with(c.last)) << c.dish << " " << liquids[0]->name;
    EXPECT_EQ(liquids[0]->Order(), c.order) << c.dish;
    if (c.order < 0) continue;
    // The clear liquid's deep lies under every piece, and goes as its surface goes: the curry's water has drained.
    const Obj deep = liquids[0]->Child("deep");
    EXPECT_EQ(deep->Alpha(), liquids[0]->Alpha()) << c.dish;
    EXPECT_EQ(liquids[0]->Alpha() < 0.5F, c.dish == std::string("CurryRice")) << c.dish;
    for (const Obj piece : Pieces()) {
      for (const auto picture : piece->GetAll<SpriteRenderer>()) EXPECT_LT(deep->Order(), picture->order) << c.dish;
    }
  }
}

// The two boiling pictures of the melted butter, halfway through their fade; each has its deep as a child. The butter
// that was carried to the pot fades meanwhile where it was set down, at the size it was carried at.
std::vector<Obj> MeltedButter(DishRun& run, int stage) {
  run.PlayTo(stage);
  if (!run.PlayUntil([&] { return static_cast<bool>(Player::Panel()->FindChild("butter")); })) return {};
  const Obj carried = Player::FirstShown("material_");
  EXPECT_TRUE(carried);
  const Vec2 size = carried ? carried->scale : Vec2{};
  run.Child().Wait(1s);
  if (carried) {
    EXPECT_EQ(carried->scale, size);
    EXPECT_GT(carried->Alpha(), 0.2F);
    EXPECT_LT(carried->Alpha(), 0.8F);
  }
  return Player::Panel()->Child("butter")->Children();
}

// The apple pie's butter lies over the brown sugar, which shows through its surface onto the deep under it, and under
// the apple slices; the deep shows as clearly as the surface, whatever fades it.
TEST(PotButter, TheSugarIsSprinkledIntoTheButterUnderTheApples) {
  DishRun run(OnlyStage("ApplePie", 5));
  const std::vector<Obj> frames = MeltedButter(run, 5);
  ASSERT_EQ(frames.size(), 2);
  for (const Obj frame : frames) EXPECT_EQ(frame->Order(), 30) << frame->name;
  const Obj shown = Player::IsShown(frames[0]) ? frames[0] : frames[1];
  EXPECT_GT(shown->Alpha(), 0.2F);
  EXPECT_LT(shown->Alpha(), 0.8F);
  EXPECT_EQ(shown->Child("deep")->Alpha(), shown->Alpha());
  const Obj pieces = Player::Panel()->Child("sources/pieces");
  const auto marks = [&] {
    std::vector<Obj> sprinkled = Player::AllShown("mark", pieces);
    std::erase_if(sprinkled, [](Obj mark) { return mark->Alpha() < 1; });
    return sprinkled;
  };
  ASSERT_TRUE(run.PlayUntil([&] { return marks().size() == 3; }));
  ASSERT_EQ(Pieces().size(), 5);
  for (const Obj frame : frames) {
    for (const Obj mark : marks()) {
      EXPECT_LT(frame->Child("deep")->Order(), mark->Order());
      EXPECT_LT(mark->Order(), frame->Order());
    }
    for (const Obj piece : Pieces()) {
      for (const auto picture : piece->GetAll<SpriteRenderer>()) EXPECT_GT(picture->order, frame->Order());
    }
  }
  // It melts a little below the pot's middle, and stirring turns the sugar and the apples in it, but not the butter.
  const Obj butter = frames[0]->Parent();
  EXPECT_LT(Distance(butter->WorldPosition(), FromTop(819, 368)), 0.01F);
  float turned = 0;
  run.onStep = [&] { turned = std::max(turned, std::abs(pieces->angle)); };
  ASSERT_TRUE(run.PlayUntil([] { return Gauge() && Gauge()->Get<Image>()->Fill() > 0.5F; }));
  EXPECT_GT(turned, 10);
  EXPECT_EQ(butter->WorldAngle(), 0);
}

// The omurice's butter lies low in the pan, and the egg poured onto it spreads over it. As the rice goes in, the egg
// cooks into a sheet over the raw egg, which stays under it until the fold.
TEST(PotButter, TheOmuricesEggIsPouredOverTheButterAndCooksInView) {
  DishRun run(OnlyStage("Omurice", 6));
  const std::vector<Obj> frames = MeltedButter(run, 6);
  ASSERT_EQ(frames.size(), 2);
  for (const Obj frame : frames) EXPECT_EQ(frame->Order(), 5) << frame->name;
  const Obj sources = Player::Panel()->Child("sources");
  ASSERT_TRUE(run.PlayUntil([&] { return static_cast<bool>(Player::FirstShown("raw", sources)); }));
  const Obj raw = Player::FirstShown("raw", sources);
  for (const Obj frame : frames) EXPECT_GT(raw->Order(), frame->Order());
  const Obj cooked = raw->Parent()->Child("cooked");
  ASSERT_TRUE(run.PlayUntil([&] { return cooked->Alpha() == 1; }));
  EXPECT_TRUE(Player::IsShown(raw));
  EXPECT_GT(cooked->Order(), raw->Order());
}

// The stir melts the apple pie's butter and drains the curry's water once for each of the pot's three layers of
// contents every frame, so that each is gone a fifth of the way through the stir, and not before.
TEST(PotStirring, TheButterAndTheWaterAreGoneAFifthOfTheWayThrough) {
  struct Case {
    const char* dish;
    std::function<std::vector<Obj>()> melting;
  };
  const auto butter = [] { return Player::Panel()->Child("butter")->Children(); };
  const auto water = [] { return std::vector<Obj>{Player::FirstShown("broth_clear_water")}; };
  for (const Case& c : {Case{"ApplePie", butter}, Case{"CurryRice", water}}) {
    DishRun run(OnlyStage(c.dish, 5));
    run.PlayTo(5);
    ASSERT_TRUE(run.PlayUntil([] { return static_cast<bool>(Gauge()); })) << c.dish;
    const std::vector<Obj> melting = c.melting();
    ASSERT_FALSE(melting.empty()) << c.dish;
    for (const Obj part : melting) ASSERT_TRUE(part && part->Alpha() == 1) << c.dish;
    std::optional<float> gone_at;
    run.onStep = [&] {
      const bool gone = std::ranges::all_of(melting, [](Obj part) { return part->Alpha() <= 0.01F; });
      if (gone && !gone_at && Gauge()) gone_at = Gauge()->Get<Image>()->Fill();
    };
    ASSERT_TRUE(run.PlayUntil([] { return GaugeIsFull(); })) << c.dish;
    ASSERT_TRUE(gone_at) << c.dish;
    EXPECT_GT(*gone_at, 0.17F) << c.dish;
    EXPECT_LT(*gone_at, 0.21F) << c.dish;
  }
}

// The pieces' holder is drawn a hundredth as large as the melted chocolate beside it, and shakes as much for its size.
TEST(PotChocolate, EverythingInThePotShakesAsItMelts) {
  DishRun run(OnlyStage("Cookie", 5));
  run.PlayTo(5);
  const Obj sources = Player::Panel()->Child("sources");
  ASSERT_TRUE(run.PlayUntil([&] { return static_cast<bool>(sources->FindChild("melt")); }));
  const Obj melt = sources->Child("melt");
  const Obj holder = sources->Child("pieces");
  float melt_shake = 0;
  float holder_shake = 0;
  for (int step = 0; step < 3 * 60; ++step) {
    run.Child().Step(1);
    melt_shake = std::max(melt_shake, std::abs(melt->scale.x / 100 - 1));
    holder_shake = std::max(holder_shake, std::abs(holder->scale.x - 1));
  }
  EXPECT_GT(melt_shake, 0.003F);
  EXPECT_LE(melt_shake, 0.015F);
  EXPECT_GT(holder_shake, 0.003F);
  EXPECT_LE(holder_shake, 0.015F);
}

// The knob stands on its seat on the hob from the start, where the fire would draw it, and turns as the fire lights
// and goes out.
TEST(Grill, TheFireShowsOnlyOnceItIsLitButItsKnobFromTheStart) {
  DishRun run(OnlyStage("FishBread", 6));
  run.PlayTo(6);
  run.Child().Step(1);
  const Obj fire = Player::Panel()->Child("fire");
  const Obj knob = Player::Panel()->FindChild("knob");
  const Vec2 seat = fire->ToWorld() * (fire->Get<Skeleton>()->Bone("knob").position / kPixelsPerUnit);
  EXPECT_FALSE(Player::IsShown(fire));
  ASSERT_TRUE(Player::IsShown(knob));
  EXPECT_LT(Distance(Player::SeenAt(knob), seat), 1);
  EXPECT_EQ(knob->angle, 0);
  run.Child().Wait(1.9s);
  EXPECT_FALSE(Player::IsShown(fire));
  run.Child().Wait(0.2s);
  EXPECT_TRUE(Player::IsShown(fire));
  run.Child().Wait(1s);
  EXPECT_EQ(knob->angle, 180);
  ASSERT_TRUE(run.PlayUntil([&] { return run.HasStageEnded(); }));
  EXPECT_EQ(knob->angle, 0);
}

}  // namespace
}  // namespace dalomi

/*
 * Lets boxes fall, swing and be pushed about among walls, and counts the contacts they report.
 * Each box made here carries a counter that its collision and trigger hooks raise, so a test can
 * compare where a box ends up with how often it was told of a touch. The world steps sixty times a
 * second, while triggers report fifty times.
 */
#include "support/world_test.h"

namespace dalomi {
namespace {

using Shape = Collider::Shape;

class Contacts : public Behaviour {
 public:
  int enters = 0;
  int triggerEnters = 0;
  int triggerStays = 0;

 protected:
  void OnCollisionEnter(Handle<Collider>) override { ++enters; }
  void OnTriggerEnter(Handle<Collider>) override { ++triggerEnters; }
  void OnTriggerStay(Handle<Collider>) override { ++triggerStays; }
};

class Bodies : public WorldTest {
 protected:
  // With no type the box gets a collider but no Rigidbody, and gravity is then ignored.
  static Obj NewBox(Vec2 at, std::optional<Rigidbody::Type> type, float gravity = 0) {
    const Obj box = NewSprite("box", nullptr, nullptr, at);
    AddCollider(box, Shape::Box({0.4F, 0.4F}));
    box->Add<Contacts>();
    if (type) {
      box->Add<Rigidbody>()->type = *type;
      box->Get<Rigidbody>()->gravityScale = gravity;
    }
    return box;
  }
};

TEST_F(Bodies, FallEitherWayRestOnWallsAndPassOnceTheyAreTriggers) {
  AddCollider(NewObject("pot"), Shape::Wall({{0, 400}, {0, 0}, {400, 0}, {400, 400}, {0, 400}}, 20));
  const Obj sinker = NewBox({100, 200}, Rigidbody::Type::Dynamic, 75);
  const Obj floater = NewBox({300, 200}, Rigidbody::Type::Dynamic, -30);
  const Obj fixed = NewBox({200, 200}, Rigidbody::Type::Static, 30);
  Wait(3s);
  // The box is 40 wide and the wall 20 thick about its line, so the box rests at 10 + 20 = 30. The
  // one that rises stops at 400 - 30 = 370.
  EXPECT_NEAR(sinker->position.y, 30, 2);
  EXPECT_NEAR(floater->position.y, 370, 2);
  EXPECT_EQ(fixed->position.y, 200);
  EXPECT_EQ(sinker->Get<Contacts>()->enters, 1);

  // As a trigger the sinker is no longer held and falls out of the pot. The fixed box, no longer
  // Static, now feels the gravityScale it had all along.
  sinker->Get<Collider>()->isTrigger = true;
  fixed->Get<Rigidbody>()->type = Rigidbody::Type::Dynamic;
  Wait(3s);
  EXPECT_LT(sinker->position.y, -100);
  EXPECT_NEAR(fixed->position.y, 30, 2);
}

TEST_F(Bodies, ATriggerFollowsATurningParentAndReportsFiftyTimesASecondUntilHidden) {
  const Obj cell = NewBox({0, 300}, std::nullopt);
  const Obj arm = NewObject("arm");
  const Obj stream = NewBox({300, 0}, Rigidbody::Type::Kinematic);
  stream->Get<Collider>()->isTrigger = true;
  stream->SetParent(arm);
  // Turning the arm by 90 carries the stream from (300, 0) to (0, 300), onto the cell.
  Tween::Rotate(arm, 90, 1s);
  Tween::Scale(stream, 150, 2s);
  Wait(2s);
  const auto contacts = cell->Get<Contacts>();
  EXPECT_EQ(contacts->triggerEnters, 1) << "growing is no new contact";
  // Counts afresh: one second in touch gives 50, and the hidden second after it adds none.
  contacts->triggerStays = 0;
  Wait(1s);
  stream->SetActive(false);
  Wait(1s);
  EXPECT_EQ(contacts->triggerStays, 50);
}

TEST_F(Bodies, OnePlacedByHandEachStepKeepsMakingFreshContacts) {
  AddCollider(NewObject("pan"), Shape::Wall({{0, 300}, {0, 0}, {400, 0}, {400, 300}, {0, 300}}, 40));
  const Obj spatula = NewBox({200, 50}, Rigidbody::Type::Kinematic);
  for (const float x : {80, 140, 260, 320}) NewBox({x, 60}, Rigidbody::Type::Dynamic, 30);
  for (int step = 0; step < 600; ++step) {
    // Sweeps between 60 and 340, one round in about 63 steps, by setting the position and no
    // speed.
    spatula->position.x = 200 + 140 * std::sin(static_cast<float>(step) / 10);
    Step();
  }
  EXPECT_GT(spatula->Get<Contacts>()->enters, 20);
}

TEST_F(Bodies, CollidersOfOneGroupNeverMeet) {
  const Obj a = NewBox({0, 0}, Rigidbody::Type::Dynamic);
  const Obj b = NewBox({10, 0}, Rigidbody::Type::Dynamic);
  // The boxes are 10 apart and 40 wide, so they overlap from the start and only the shared group
  // prevents a contact.
  a->Get<Collider>()->group = b->Get<Collider>()->group = 1;
  Wait(1s);
  EXPECT_EQ(a->Get<Contacts>()->enters, 0);
}

}  // namespace
}  // namespace dalomi

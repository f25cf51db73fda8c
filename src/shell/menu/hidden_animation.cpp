#include "shell/menu/hidden_animation.h"

#include "engine/skeleton/skeleton.h"

namespace dalomi {
namespace {

constexpr Seconds kRunIn = 2.4s;
constexpr Seconds kRunOff = 3s;
constexpr float kGround = 360;

}  // namespace

void HiddenAnimation::Play() {
  Owner()->SetActive(true);
  HIDDEN = Owner()->Child("HIDDEN");
  HIDDENACTOR = Owner()->Child("catcher/HIDDENACTOR");
  HIDDENACTOR2 = Owner()->Child("chaser/HIDDENACTOR2");

  Tween::MoveX(HIDDENACTOR, 1300, kRunIn).Ease(OutSine).OnComplete([catcher = HIDDENACTOR->Get<Skeleton>()] {
    catcher->PlayAfresh(4, "4", false);
    catcher->Queue(4, "5", true);
  });
  Tween::MoveX(HIDDENACTOR2, 480, kRunIn).Ease(OutSine).OnComplete([chaser = HIDDENACTOR2->Get<Skeleton>()] {
    chaser->PlayAfresh(3, "3", true);
  });
  Bounce();
  StartRoutine(BackAction());
}

void HiddenAnimation::Bounce() {
  NewSequence()
      .Insert(0s, Tween::Jump(HIDDEN, {440, kGround}, 150, 1, 1s))
      .Insert(1s, Tween::ShakeScale(HIDDEN, {0, 0.35F}, 0.5s, 4, 0))
      .Insert(1s, Tween::Jump(HIDDEN, {680, kGround}, 100, 1, 0.75s))
      .Insert(1.75s, Tween::ShakeScale(HIDDEN, {0, 0.25F}, 0.5s, 3, 0))
      .Insert(1.75s, Tween::Jump(HIDDEN, {840, kGround}, 65, 1, 0.5s))
      .Insert(2.25s, Tween::ShakeScale(HIDDEN, {0, 0.15F}, 0.5s, 2, 0))
      .Insert(2.3s, Tween::ShakeScale(HIDDEN, {0.25F, 0.25F}, 1s, 5, 0));
}

Routine HiddenAnimation::BackAction() {
  co_await 5s;
  Tween::MoveX(HIDDEN, -175, 2.5s);
  Tween::MoveX(HIDDENACTOR, 78, kRunOff);
  Tween::MoveX(HIDDENACTOR2, -699, kRunOff);
  for (const Obj actor : {HIDDENACTOR, HIDDENACTOR2}) {
    actor->scale = {-100, 100};
    actor->Get<Skeleton>()->PlayAfresh(2, "2", true);
  }
}

}  // namespace dalomi

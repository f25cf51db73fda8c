/*
 * Animates the reward card and the cards of the ending's gallery. A gallery card goes from None to
 * ScaleUp on a tap, and OnUpdate moves it to ScaleDown once RotateSpeed has run down, which means
 * enlarged and settled. CardDown returns it to None, after a tap on a card of the gallery or by
 * the timer that CardUp starts. Cards find each other through their shared parent, so that a tap
 * can put back the one in front.
 */
#include "core/cards/cards.h"

#include "core/app/util.h"

namespace dalomi {
namespace {

constexpr float CARD_PUNCH_SCALE = 0.2F;
constexpr Seconds CARD_PUNCH_DURATION = 1s;
constexpr int CARD_PUNCH_VIBRATO = 5;
constexpr float CARD_SCALE = 0.15F;
constexpr Seconds CARD_SCALE_DURATION = 0.3s;
constexpr Seconds CARD_MOVE_DURATION = 0.3s;

// Starting at 10 and losing 5 a second, the speed reaches the limit of 5 about one second after
// the tap, when the half-second move is over.
constexpr float ROTATE_SPEED = 10;
constexpr float LIMIT_ROTATE_SPEED = 5;
constexpr float REDUCE_ROTATE_SPEED = 5;
constexpr Seconds OBJECT_MOVE_SPEED = 0.5s;
constexpr Seconds FADE_TIME = 0.5s;
constexpr Seconds SHINE_ROTATE_TIME = 3s;
constexpr float SCALEUP_POSX = 320;
constexpr float SCALEUP_POSY = 180;
constexpr float CARD_IMAGE_SCALEUP = 0.4F;
constexpr float CARD_IMAGE_SCALEDOWN = 0.17F;
constexpr float CARD_BACK_IMAGE_SCALEUP = 2;
// An enlarged card is drawn over its neighbours.
constexpr int kEnlargedLift = 10;

}  // namespace

void CardObject::OnEnable() {
  const Obj background = Owner()->Child("Card_Background");
  const Obj image = Owner()->Child("Card_Image");
  const Obj back = Owner()->Child("Card_Back_Image");
  // The shrink and the flight start together after the bounce, and the target position is read
  // only then.
  Tween::PunchScale(image, Vec2(CARD_PUNCH_SCALE), CARD_PUNCH_DURATION, CARD_PUNCH_VIBRATO).OnComplete([=] {
    Tween::Scale(image, CARD_SCALE, CARD_SCALE_DURATION);
    Tween::MoveWorld(image, background->WorldPosition(), CARD_MOVE_DURATION);
  });
  Tween::Rotate(back, -90, CARD_PUNCH_DURATION).OnComplete([back] { back->SetActive(false); });
}

void EndingCardObject::OnCreate() {
  Card_Background = Owner()->Child("Card_Background");
  Shine_Image = Owner()->Child("Shine_Image");
  Card_Image = Owner()->Child("Card_Image");
}

void EndingCardObject::OnUpdate() {
  if (Owner()->scale.x >= 1 && RotateSpeed <= LIMIT_ROTATE_SPEED) {
    RotateSpeed = 0;
    // A resting card also passes the test above, with a speed of 0; this check keeps its shine
    // from coming on.
    if (cardState == CardState::ScaleUp) {
      cardState = CardState::ScaleDown;
      Shine_Image->SetActive(true);
      Shine_Image->SetScale(CARD_IMAGE_SCALEUP);
      RoteatShineImage();
    }
  }
  // The speed is left alone once another step would take it below zero.
  if (const float slower = RotateSpeed - REDUCE_ROTATE_SPEED * Time::Delta(); slower >= 0) RotateSpeed = slower;
}

void EndingCardObject::RoteatShineImage() {
  // Starts itself again after each full turn, so the shine keeps rotating while the card is
  // enlarged.
  Tween::Rotate(Shine_Image, 360, SHINE_ROTATE_TIME, Turn::Full).OnComplete([this] { RoteatShineImage(); });
}

void EndingCardObject::ClickEndingCard() {
  const auto cards = Owner()->Parent()->GetAll<EndingCardObject>();
  // Taps are ignored while a card is still on its way up.
  if (std::ranges::any_of(cards, [](auto card) { return card->cardState == CardState::ScaleUp; })) return;
  // Remembered before the loop, because CardDown resets the state to None. Otherwise the tap that
  // puts this card back would raise it again at once.
  const bool was_resting = cardState == CardState::None;
  for (const auto card : cards) {
    if (card->cardState == CardState::ScaleDown) card->CardDown();
  }
  if (was_resting) CardUp();
}

void EndingCardObject::CardUp() {
  cardState = CardState::ScaleUp;
  RotateSpeed = ROTATE_SPEED;
  Lift(kEnlargedLift);
  Tween::Move(Owner(), {SCALEUP_POSX, SCALEUP_POSY}, OBJECT_MOVE_SPEED);
  Tween::Scale(Card_Background, CARD_BACK_IMAGE_SCALEUP, OBJECT_MOVE_SPEED);
  Tween::Fade(Card_Background, 0, FADE_TIME);
  Tween::Scale(Card_Image, CARD_IMAGE_SCALEUP, OBJECT_MOVE_SPEED);
  Tween::RotateY(Card_Image, 360, 0.55s, Turn::Full).Loops(2);
  PlayEffectAgain("eff_card_touch");
  After(3s, [this] {
    // A card that is resting by then is left alone, so the sound of putting it down is not played
    // again.
    if (cardState != CardState::None) CardDown();
  });
}

void EndingCardObject::CardDown() {
  // Takes the lift away only if the card was raised. Calling this on a resting card would
  // otherwise push it below its neighbours.
  if (std::exchange(cardState, CardState::None) != CardState::None) Lift(-kEnlargedLift);
  RotateSpeed = 0;
  Tween::Move(Owner(), DefaultPos, OBJECT_MOVE_SPEED);
  Shine_Image->SetActive(false);
  // Ends the endless rotation, and the angle is reset so that the next showing starts upright.
  Tween::Kill(Shine_Image);
  Shine_Image->angle = 0;
  Tween::Fade(Card_Background, 1, FADE_TIME);
  Tween::Scale(Card_Background, 1, OBJECT_MOVE_SPEED);
  Tween::Scale(Card_Image, CARD_IMAGE_SCALEDOWN, OBJECT_MOVE_SPEED);
  PlayEffect("eff_card_touchdown");
}

void EndingCardObject::Lift(int orders) {
  // Shifting all the parts by the same amount keeps their order among themselves.
  for (const Obj part : Owner()->Children()) part->SetOrder(part->Order() + orders);
}

}  // namespace dalomi

// Cutting a round dish into six along three dotted lines.

#include "stages/finish/eat/eat_ttekbokki.h"

namespace dalomi {
namespace {

using enum GameMode;

// Three strokes make the six pieces. _cutStep counts from 0 and reaches kLines once the last
// stroke is done, so kLastLine is the highest step that can index the tables below.
constexpr int kLines = 3;
constexpr int kLastLine = kLines - 1;
// Entry 0 is not read, here or in kKnifeAngles: NextCutStep raises _cutStep before it turns the
// guide and the knife, so the first line keeps the angle it was created with.
constexpr std::array<float, kLines> kGuideAngles = {0, 37, -40};
constexpr std::array<float, kLines> kKnifeAngles = {0, -30, 30};
constexpr float kCheckpointReach = 50;
constexpr Vec2 kCutBurst{640, 140};

// The finger holds the pizza cutter by its handle; the wheel turns while it is over the pizza.
constexpr Vec2 kWheelFromHandle{-35, -110};
constexpr Vec2 kPizzaCentre{640, 152};
constexpr float COLLECT_AREA = 200;
// Each state number is both the skeleton track and, as text, the animation's name.
constexpr int kCutterIdle = 1;
constexpr int kCutterRolling = 2;

// On a slanting line the blade is drawn between the three pieces behind it and the three in front.
constexpr int kFirstBladeOrder = 22;
constexpr int kBladeOrder = 24;
using BackToFront = std::array<int, kPlatedPieces>;
// Piece indices from the back to the front. The first three get orders below the blade, the last
// three above it.
constexpr BackToFront kEvenPiecesBehind = {0, 2, 4, 1, 3, 5};
constexpr BackToFront kOddPiecesBehind = {0, 1, 3, 2, 4, 5};

// A finger on the pizza's dotted line cuts nothing, so a hand with a faint cutter shows the stroke until the child
// tries.
class CutterDemo : public Behaviour {
 public:
  // A side of -1 mirrors the cutter. The handle offset from the wheel is then (-35, 110) instead
  // of (35, 110), so the wheel still runs along the line while the hand comes from the other side.
  void Show(Vec2 wheel_from, Vec2 wheel_to, float side) {
    const Vec2 to_handle = -kWheelFromHandle * Vec2{side, 1};
    Owner()->position = wheel_from + to_handle;
    Tween::Move(Owner(), wheel_to + to_handle, 2s).Ease(InOutSine).Loops(kForever);
    _figure = NewObject("figure", Owner());
    const Obj cutter = Instantiate("Prefab/Eat/CutTool_pizza", _figure);
    cutter->position = {0, 0};
    cutter->scale.x *= side;
    cutter->SetAlpha(0.7F);
    cutter->SetOrder(kDemoOrder);
    NewSprite("hand", LoadSprite("CommonAtlas/arrow_2"), _figure, kHandFromFingertip, kDemoOrder);
  }

 protected:
  // Toggles the child figure and not the owner, which carries this behaviour and the endless move.
  void OnUpdate() override { _figure->SetActive(!Input::Held()); }

 private:
  static constexpr int kDemoOrder = 40;
  static constexpr Vec2 kHandFromFingertip{0, 62};

  Obj _figure;
};

}  // namespace

void Eat_ttekbokki::StartCutting() {
  SettingDisplayFood();
  MakeCutLine();
}

void Eat_ttekbokki::MakeCutLine() {
  _cutDotObj = NewImage("dotLine", StageSprite("11_d_1"), Game().canvas, _dish->cuts[0].guide);
  _cutDotObj->Get<Image>()->fillFrom = Image::FillFrom::Right;
  _cutDotObj->SetActive(false);
  LoopGuide();

  // The pizza cutter comes from a template with the skeleton that RollCutter plays; the other
  // dishes get a plain sprite, so skeleton calls must stay behind the pizza check.
  _cutTool = IsDish(Pizza) ? Instantiate("Prefab/Eat/CutTool_pizza", Panel())
                           : NewSprite("knife", StageSprite("1_2_a"), Panel(), {0, 0}, kFirstBladeOrder);
  _cutTool->name = "knife";
  _cutTool->SetActive(false);
  _animateState = kCutterIdle;
}

void Eat_ttekbokki::LoopGuide() {
  if (IsDish(Pizza)) {
    const auto& checkpoints = _dish->cuts[_cutStep].checkpoints;
    NewObject("demo", Panel())
        ->Add<CutterDemo>()
        ->Show(checkpoints.front(), checkpoints.back(), _cutStep == kLastLine ? -1 : 1);
  }
  // The previous loop may have been killed with the line half drained, so each loop starts from a
  // full one. A round takes 2 + 1 + 0.75 = 3.75 seconds.
  _cutDotObj->Get<Image>()->SetFill(1);
  _dotSeq = NewSequence()
                .Wait(2s)
                .Call([this] { _cutDotObj->SetActive(true); })
                .Append(Tween::Fill(_cutDotObj, 0, 1s))
                .Wait(0.75s)
                .Loops(kForever);
}

// Checkpoints are measured from the part that cuts. For the pizza that is the wheel: on the first
// two lines a touch at (675, 262) puts it at (640, 152). For other dishes it is the touch itself.
void Eat_ttekbokki::MoveBlade(Vec2 touch) {
  _cutTool->position = touch;
  _cutTool->SetActive(true);
  Vec2 blade = touch;
  if (IsDish(Pizza)) {
    blade += kWheelFromHandle * Vec2{_cutStep == kLastLine ? -1 : 1, 1};
    RollCutter(blade);
  }
  const auto& checkpoints = _dish->cuts[_cutStep].checkpoints;
  for (std::size_t i = 0; i < checkpoints.size(); ++i) {
    if (Distance(checkpoints[i], blade) < kCheckpointReach) _isCollect.set(i);
  }
  // The exchange runs only when all the checkpoints are collected. It sets the flag and lets the
  // first such move through; later moves stop here until NextCutStep clears the flag.
  if (!_isCollect.all() || std::exchange(_isCuttingClear, true)) return;
  if (IsDish(Pizza)) PlayEffect("eff_7_pizza");
  MovePieces();
}

// Starts an animation only when the wheel crosses the edge of the area. Starting it on every move
// would keep throwing it back to its first frame.
void Eat_ttekbokki::RollCutter(Vec2 wheel) {
  const int state = Distance(wheel, kPizzaCentre) < COLLECT_AREA ? kCutterRolling : kCutterIdle;
  if (std::exchange(_animateState, state) != state)
    _cutTool->Get<Skeleton>()->PlayAfresh(state, std::to_string(state), true);
}

void Eat_ttekbokki::LiftBlade() {
  _cutTool->SetActive(false);
  // Forgetting the checkpoints on release is what forces a line to be cut in one stroke.
  _isCollect.reset();
}

// Reads piecesAfter for the line just cut, so it must start the slides before NextCutStep raises
// _cutStep.
void Eat_ttekbokki::MovePieces() {
  for (int i = 0; i < kPlatedPieces; ++i) Tween::Move(_piece[i], _dish->cuts[_cutStep].piecesAfter[i], 0.5s);
  StartRoutine(NextCutStep());
}

Routine Eat_ttekbokki::NextCutStep() {
  // Killed before the line is hidden, or the loop's callback could show it again at the old place.
  _dotSeq.Kill();
  Destroy(Panel()->FindChild("demo"));
  _cutDotObj->SetActive(false);
  _isCollect.reset();
  Burst(kCutBurst);
  if (++_cutStep == kLines) {
    FinishCutting();
    co_return;
  }
  // The guide is turned while it is hidden, and the pieces are sorted for the new line before the
  // blade is mirrored or tilted.
  TurnGuide();
  SortAroundBlade();
  co_await 0.5s;
  // Mirrors the blade for the last line, to match the side of -1 in MoveBlade and LoopGuide.
  if (_cutStep == kLastLine) _cutTool->scale.x = -kPixelsPerUnit;
  if (!IsDish(Pizza)) _cutTool->angle = kKnifeAngles[_cutStep];
  co_await 0.5s;
  LoopGuide();
  // LoopGuide would show the line only after its two-second wait; this shows it at once.
  _cutDotObj->SetActive(true);
  // Cleared last, so that no stroke can complete a line during the changeover.
  _isCuttingClear = false;
}

void Eat_ttekbokki::TurnGuide() {
  const auto guide = _cutDotObj->Get<Image>();
  guide->sprite = StageSprite("11_d_2");
  guide->fillFrom = Image::FillFrom::Top;
  // The second sprite replaces one that may differ in size, so the image takes its size afresh.
  guide->SetNativeSize();
  _cutDotObj->angle = kGuideAngles[_cutStep];
  _cutDotObj->position = _dish->cuts[_cutStep].guide;
}

void Eat_ttekbokki::SortAroundBlade() {
  // The pizza's pieces are numbered from the other side.
  const BackToFront& pieces = (_cutStep == kLastLine) == IsDish(Pizza) ? kEvenPiecesBehind : kOddPiecesBehind;
  constexpr int kHalf = kPlatedPieces / 2;
  // With kHalf at 3 the first three pieces get orders 21 to 23 and the others 25 to 27. The added
  // 1 leaves 24 free for the blade.
  for (int i = 0; i < kPlatedPieces; ++i) _piece[pieces[i]]->SetOrder(kBladeOrder - kHalf + i + (i < kHalf ? 0 : 1));
  _cutTool->SetOrder(kBladeOrder);
}

void Eat_ttekbokki::FinishCutting() {
  if (IsDish(Pizza)) {
    _cutTool->SetActive(false);
  } else {
    Tween::Fade(_cutTool, 0, 0.5s);
  }
  Cheer();
  FinishPreparing();
}

}  // namespace dalomi

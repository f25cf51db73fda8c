// A food's parts and its dotted guide.

#include "stages/cut/cut.h"

namespace dalomi {
namespace {

constexpr int kShadowOrder = -2;
constexpr int kHintOrder = 50;
constexpr int kShredOrder = 50;
constexpr float kLeaningTurn = -30;
constexpr float kSteepTurn = 15;
constexpr float kDiagonalTurn = -45;

// A part's cut faces and their outlines lie beneath every part, so they show only where the parts have drawn apart.
struct Underlay {
  const char* suffix;
  int order;
};
constexpr std::array<Underlay, 2> kUnderlays = {{{"_rim", 0}, {"_face", 1}}};

float TurnOf(const CutType& type) {
  if (type.cutStyle == CutStyle::Daegak) return type.cutMoveStyle ? kSteepTurn : kDiagonalTurn;
  return type.leans ? kLeaningTurn : 0;
}

// From the middle checkpoint to the last. Turning a guide does not turn its checkpoints.
Vec2 CheckpointStep(const CutType& type, Vec2 guide_size) {
  // A guide 500 wide gives a step of 200, so checkpoints fall 200 to either side of its middle.
  if (type.cutStyle == CutStyle::Garo) return {0.4F * guide_size.x, 0};
  if (type.cutStyle == CutStyle::Saero && !type.leans) return {0, 0.4F * guide_size.y};
  // Slanted guides go by height alone: at 400 high the step is (100, 100), or (-40, 100) with
  // cutMoveStyle set.
  return Vec2{type.cutMoveStyle ? -0.1F : 0.25F, 0.25F} * guide_size.y;
}

}  // namespace

void Cut::FoodMake() {
  StartRoutine(TouchPossible(0.5s));
  _successCnt = 0;
  // The mask comes first because NewPart hides parts when _fullObj is set.
  MakeMask();
  MakeParts();
  if (_skinCutObj && _skinCutObj->IsActive()) {
    // The peeled food gives way to its parts, and leaves them its shadow.
    _skinCutObj->Child("peeled")->SetActive(false);
    _shadowImg = _skinCutObj->Child("shadow");
  } else {
    Destroy(_shadowImg);
    _shadowImg = NewSprite(fmt::format("shadow_{}", _foodCnt), StageSprite(Food().shadow), _cutFoodPanel, kShadowPos,
                           kShadowOrder);
  }

  // TossHint makes the guide once the hint has been thrown away.
  if (!Food().hint.empty()) return MakeHint();
  // The first food without a hint waits 1.25s for its guide; later ones get it at once.
  if (std::exchange(_hasShownGuide, true)) return CreateDotImg();
  Invoke("CreateDotImg", 1.25s, [this] { CreateDotImg(); });
}

void Cut::MakeMask() {
  // Clearing _fullObj matters for a food without a whole picture, whose parts would otherwise
  // start hidden.
  Destroy(std::exchange(_fullObj, nullptr));
  if (!Food().whole.empty()) {
    _fullObj = Instantiate(Food().whole, Panel());
    _maskObj = _fullObj->Children().back();
  } else if (Food().Has(CutEffect::Mince)) {
    _maskObj = Instantiate("Prefab/Cut/CutMask", Panel());
    _foodParent = NewObject("foodParent", Panel());
  }
}

// A food with more parts than pictures, such as a handful of peanuts, uses them over again.
void Cut::MakeParts() {
  _currentFoodPartList.clear();
  for (int i = 0, number = 1; i < std::ssize(Food().partPos); ++i, ++number) {
    // With three pictures and five parts the numbers run 1, 2, 3, 1, 2. Picture 1 has to exist, as
    // the restart is not probed.
    if (!StageAtlas().Probe(fmt::format("{}_{}", Food().sprites, number))) number = 1;
    _currentFoodPartList.push_back(NewPart(i, fmt::format("{}_{}", Food().sprites, number)));
  }
  for (const int i : Food().hidden) _currentFoodPartList[i]->SetActive(false);
  // Attached parts become children of the first part. MovePiece tells them by their parent and
  // shakes that instead of moving them.
  for (const int i : Food().attached) {
    _currentFoodPartList[i]->SetActive(false);
    _currentFoodPartList[i]->SetParent(_currentFoodPartList.front());
  }
}

Obj Cut::NewPart(int index, const std::string& sprite) {
  const Obj part = NewSprite(fmt::format("cut_{}_{}", _foodCnt, index), StageSprite(sprite), _cutFoodPanel,
                             Food().partPos[index], Food().partOrder[index]);
  // Underlays are added before shreds, since LiftPart uses their sibling index.
  for (const Underlay& underlay : kUnderlays) {
    if (const Sprite picture = StageAtlas().Probe(sprite + underlay.suffix))
      NewSprite("face", picture, part, {0, 0}, underlay.order)->SetScale(1);
  }
  if (Food().Has(CutEffect::Mince)) {
    for (const auto picture : part->GetAll<SpriteRenderer>()) picture->masking = Masking::Inside;
  }
  if (Food().shreds) AddShreds(part, index);
  part->SetActive(!_fullObj);
  return part;
}

// Its underlays, which are its first children, stay just beneath it.
void Cut::LiftPart(Obj part, int order) {
  part->SetOrder(order);
  for (const Obj child : part->Children()) {
    // Lifting to 30 puts the first underlay at 30 - 2 + 0 = 28 and the second at 29.
    if (child->name == "face") child->SetOrder(order - static_cast<int>(kUnderlays.size()) + child->SiblingIndex());
  }
}

void Cut::AddShreds(Obj part, int index) {
  const Shreds& shreds = *Food().shreds;
  for (int k = 0; k < 2; ++k) {
    // Each later part starts one pitch further left: with first 10, spacing 20 and pitch 30, part
    // 2 has its shreds at -50 and -30.
    const float x = shreds.first + shreds.spacing * static_cast<float>(k) - shreds.pitch * static_cast<float>(index);
    const Obj shred = NewSprite("shred", StageSprite(fmt::format("{}_{}", shreds.sprites, k + 1)), part,
                                {x / kPixelsPerUnit, 0}, kShredOrder + k);
    shred->SetScale(1);
    shred->angle = static_cast<float>(Random::Int(-45, 45));
    shred->SetActive(false);
  }
}

void Cut::MakeHint() {
  // While _tempObj is set, a press near it tosses it, and a press elsewhere draws no trail.
  _tempObj = NewSprite("stalk", StageSprite(Food().hint), _cutFoodPanel, Food().hintPos, kHintOrder);
  _seq = NewSequence().Wait(1s).Call([this] {
    Tween::PunchScale(_tempObj, {10, 10}, 1s, 1, 1).Ease(OutSine);
    PlayEffect("eff_1_1");
  });
  _seq.Loops(kForever);
}

void Cut::CreateDotImg() {
  const int number = Type().cutDotImgNum;
  const Sprite dots = StageSprite(fmt::format("0_{}", static_cast<char>('a' + number)));
  _cutDotObj = NewImage(fmt::format("dot_{}", number), dots, Game().canvas);
  _cutDotObj->angle = TurnOf(Type());
  _dotSeq = NewSequence().Wait(2s).Append(Tween::Fill(_cutDotObj, 0, 1s)).Wait(0.75s);
  _dotSeq.Loops(kForever);
  NextPart();
}

void Cut::ShowLine(const CutLine& line) {
  const auto image = _cutDotObj->Get<Image>();
  _dotSeq.Restart();
  _cutDotObj->position = line.guide;
  // A line that names no turn or sprite keeps what the line before it set.
  if (line.turn) _cutDotObj->angle = *line.turn;
  if (!line.guideSprite.empty()) {
    image->sprite = StageSprite(line.guideSprite);
    image->SetNativeSize();
  }
  // Fill direction and checkpoint step both depend on the size, so the sprite has to be settled
  // before them.
  image->fillFrom = image->size.y > image->size.x ? Image::FillFrom::Bottom : Image::FillFrom::Left;

  const Vec2 step = CheckpointStep(Type(), image->size);
  _collectPosList = {line.guide - step, line.guide, line.guide + step};
  // Listed checkpoints replace the computed ones from the first onward, so a single entry leaves
  // two as computed; there is room for three at most.
  std::ranges::copy(line.checkpoints, _collectPosList.begin());
}

}  // namespace dalomi

/*
 * Plays short-lived sparkles by placing pieces, giving them tweens and cleaning up when the tweens
 * end. SceneParticle reuses a pool of children and only switches itself off, whereas the two kinds
 * of burst count their pieces and destroy their own object after the last. The bursts share Spokes
 * for directions and Fly for the flight, to which each adds its own landing step. Pieces start
 * transparent, so nothing shows before its tween begins.
 */
#include "core/effects/sparkles.h"

#include "core/app/util.h"

namespace dalomi {
namespace {

constexpr const char* kSparkleNames[] = {"blingbling", "stars", "twinkle"};
constexpr int kKeptForFullScreen = 100;
constexpr int kBurstLandings = 9;

Sprite SparkleSprite(int number) {
  return Util::getInstance().GetAtlas(Util::AtlasName::CommonAtlas).GetSprite(kSparkleNames[number]);
}

// -0.1, 0 or 0.1.
float Jitter() { return static_cast<float>(Random::Int(-1, 2)) / 10; }

// Eight ways out from a centre, in a random order.
class Spokes {
 public:
  // Shuffled once for each burst, so the eight directions differ in order from burst to burst but
  // none is repeated among the first eight pieces.
  Spokes() { Util::Shuffle(_directions); }

  Vec2 Target(int piece, Vec2 spread) const {
    // The ninth piece takes the first one's direction again, and only the jitter sets them apart.
    // With a spread of 100, direction (1, 0) and jitter (0.1, 0) the target is (99, 0).
    return (_directions[piece % 8] + Vec2{Jitter(), Jitter()}) * spread * 0.9F;
  }

 private:
  static constexpr float kSlant = 0.70710677F;
  std::array<Vec2, 8> _directions{
      {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {kSlant, kSlant}, {kSlant, -kSlant}, {-kSlant, kSlant}, {-kSlant, -kSlant}}};
};

Sequence Fly(Behaviour& owner, Obj piece, Vec2 target, float speed) {
  // The speed is fixed and the time follows from the distance: 99 units at 200 a second take about
  // half a second.
  const Seconds flight(Length(target) / speed);
  const float spin = Random::Int(0, 2) == 0 ? 180 : -180;
  // Waits 0, 0.1 or 0.2 s, then shows the piece at once and moves and spins it together. The
  // sequence is returned so that the caller can append what happens on landing.
  return owner.NewSequence()
      .Wait(0.1s * Random::Int(0, 3))
      .Append(Tween::Fade(piece, 1, 0s))
      .Append(Tween::Move(piece, target, flight))
      .Join(Tween::Rotate(piece, spin, flight));
}

int PieceCount(Vec2 size, float cell, int margin, float density) {
  // Counts the whole cells along each side, plus a margin. A size of 140 by 70 with cells of 70
  // and a margin of 2 gives 3 * 4 = 12 cells, and so 6 pieces at a density of 0.5. Rounding up
  // gives at least one piece for any positive density.
  const int cells = (static_cast<int>(size.y / cell) + margin) * (static_cast<int>(size.x / cell) + margin);
  return static_cast<int>(std::ceil(static_cast<float>(cells) * density));
}

}  // namespace

void SceneParticle::playBlingBling(Vec2 size, Vec2 touchPos, int blingCnt, bool isCyan) {
  const bool is_full_screen = touchPos == Vec2{0, 0};
  // Starts from -1, so the first full-screen call uses sprite 0, followed by 1, 2 and 0 again.
  if (is_full_screen) _blingCnt = (_blingCnt + 1) % 3;
  const Sprite sprite = SparkleSprite(is_full_screen ? _blingCnt : blingCnt);
  const Vec2 centre = is_full_screen ? Vec2{0, 0} : touchPos - kDesignCentre;
  const Color color = isCyan && !is_full_screen ? Color{0, 1, 1, 0} : kWhite.WithAlpha(0);
  const int pool = Owner()->ChildCount();
  // A spot leaves the last 100 children unused, so the pool must hold more than 100 for a spot to
  // show anything and to switch the object off afterwards.
  const int used = is_full_screen ? pool : pool - kKeptForFullScreen;
  for (int i = 0; i < used; ++i) {
    const Obj piece = Owner()->Child(i);
    piece->position = centre + size * Vec2{Random::Real(-0.5F, 0.5F), Random::Real(-0.5F, 0.5F)};
    piece->SetActive(true);
    SetSprite(piece, sprite);
    piece->SetScale(Random::Real(0.5F, 1));
    piece->SetColor(color);
    // Later pieces twinkle more slowly. In a pool of 200, piece 100 of a full-screen twinkle takes
    // 1.25 s to appear and as long to fade.
    const Seconds half = (is_full_screen ? 2.5s : 2.0s) * i / pool;
    const Sequence twinkle = NewSequence().Append(Tween::Fade(piece, 1, half)).Append(Tween::Fade(piece, 0, half));
    // The last piece has the longest twinkle, so its end marks the end of them all.
    if (i == used - 1) twinkle.OnComplete([this] { Owner()->SetActive(false); });
  }
}

void RightParticle::ShowRightParticle(Vec2 position, bool small, int num, bool color) {
  Owner()->SetActive(true);
  Owner()->position = position;
  const Spokes spokes;
  const Sprite sprite = SparkleSprite(num);
  for (int i = 0; i < Owner()->ChildCount(); ++i) {
    const Obj piece = Owner()->Child(i);
    SetSprite(piece, sprite);
    piece->position = {0, 0};
    piece->SetScale(0.7F + Jitter());
    piece->SetColor({color ? 0.5F : 1, 1, 1, 0});
    Fly(*this, piece, spokes.Target(i, Vec2(small ? 50 : 100)), small ? 250 : 200).Call([this, piece] { Land(piece); });
  }
}

void RightParticle::Land(Obj piece) {
  Tween::Fade(piece, 0, 0.2s);
  // The count is fixed and not taken from the children, so the object needs nine of them to reach
  // its end.
  if (++_landings < kBurstLandings) return;
  Owner()->SetActive(false);
  Destroy(Owner());
}

void Effect::OnUpdate() {
  if (Util::getInstance().isPause || Input::Pressed()) return;
  if (Input::Released()) _beginPos = {0, 0};
  if (!Input::Held()) return;
  const Vec2 pointer = Input::Position();
  // The first held frame after a release measures from (0, 0), so it waits least, though it makes no sparkle.
  const Vec2 gap = _beginPos - pointer;
  // Adds the horizontal and vertical distances instead of taking the straight line, then drops the
  // fraction.
  const int moved = static_cast<int>(std::abs(gap.x) + std::abs(gap.y));
  // The position is stored in every held frame, even while the timer below holds back new
  // sparkles. The distance is thus always that of the latest frame.
  const Vec2 back = std::exchange(_beginPos, pointer) == Vec2{0, 0} ? Vec2{0, 0} : gap;
  if (std::exchange(_createStatus, true)) return;

  // One sparkle for every full 40 units, but at least one after any movement: 30 units give 1, and
  // 100 give 2.
  const int count = back == Vec2{0, 0} ? 0 : std::max(1, moved / 40);
  // The two random factors are independent, so sparkles fall anywhere in the rectangle between the
  // two points and not just on the line joining them.
  for (int i = 0; i < count; ++i) Scatter(pointer + back * Vec2{Random::Real(0, 1), Random::Real(0, 1)});
  // The faster the finger moves, the sooner the next sparkles may come: 5 units wait 0.08 s, 6
  // wait 0.04 s and 8 wait 0.01 s.
  After(moved <= 5 ? 0.08s : moved <= 7 ? 0.04s : 0.01s, [this] { _createStatus = false; });
}

void Effect::Scatter(Vec2 at) {
  const Obj sparkle = Instantiate("Prefab/Effect", Owner());
  for (const auto image : sparkle->GetAll<Image>()) image->sprite = SparkleSprite(_particleCnt);
  sparkle->SetWorldPosition(at);
  Tween::Rotate(sparkle, 360, 1s, Turn::Full).Loops(kForever);
  Tween::PunchPosition(sparkle, Vec2{Random::Int(-30, 30), Random::Int(-30, 30)}, 0.75s, 2, 1);
  Tween::ShakePosition(sparkle, Vec2{Random::Int(-100, 100), Random::Int(-100, 50)}, 2s, 1, 90);
  // The shrinking decides how long the sparkle lives. It is destroyed after half a second,
  // although the shake is set for 2 s and the spin has no end.
  Tween::Scale(sparkle, 0, 0.5s).OnComplete([sparkle] { Destroy(sparkle); });
}

void BlingBling::playBlingBling(Vec2 position, Vec2 size, int type, int orderInLayer, float scaleVal, Seconds delay,
                                float cntVal) {
  Owner()->position = position;
  // Any other type just moves the object and makes no pieces.
  if (type == kBurst) Burst(size, orderInLayer, scaleVal, cntVal);
  if (type == kTwinkle) Twinkle(size, orderInLayer, scaleVal, delay, cntVal);
}

void BlingBling::Burst(Vec2 size, int order, float scale, float density) {
  PlayEffect("eff_2_0");
  const Spokes spokes;
  for (int i = 0, count = PieceCount(size, 70, 2, density); i < count; ++i) {
    const Obj piece = NewPiece("Prefab/Particle/bling", scale * (0.7F + Jitter()), order);
    Fly(*this, piece, spokes.Target(i, size), 200).Call([this, piece] { Remove(piece); });
  }
}

void BlingBling::Twinkle(Vec2 size, int order, float scale, Seconds delay, float density) {
  const Seconds step = size.x < 300 ? 0.03s : 0.01s;
  const Vec2 stride{std::floor(size.x * 0.05F), std::floor(size.y * 0.05F)};
  for (int i = 0, count = PieceCount(size, 50, 1, density); i < count; ++i) {
    const Obj piece = NewPiece("Prefab/Particle/twinkle", scale * Random::Real(0.3F, 0.8F), order);
    // The stride is a twentieth of the size, rounded down, and the factor runs up to 20.48. A
    // width of 200 gives a stride of 10 and positions from -100 to about 104.8. A side below 20
    // has a stride of 0, which puts every piece at its negative edge.
    piece->position = stride * Vec2{Random::Real(0, 20.48F), Random::Real(0, 20.48F)} - size / 2.0F;
    // Each piece takes one step longer than the one before to appear and is removed as soon as it
    // is fully visible. On a narrow area piece 10 takes 0.3 s.
    NewSequence().Wait(delay).Append(Tween::Fade(piece, 1, step * i)).Call([this, piece] { Remove(piece); });
  }
}

Obj BlingBling::NewPiece(const std::string& path, float scale, int order) {
  const Obj piece = Instantiate(path, Owner());
  piece->SetScale(scale * kPixelsPerUnit);
  piece->SetAlpha(0);
  piece->SetOrder(order);
  // Every piece made here must end in Remove, or the count never returns to zero and the owner
  // stays.
  ++_pieces;
  return piece;
}

void BlingBling::Remove(Obj piece) {
  Destroy(piece);
  if (--_pieces == 0) Destroy(Owner());
}

}  // namespace dalomi

#pragma once

#include "engine/scene/behaviour.h"

namespace dalomi {

// The scene's sparkle: a pool of child images that twinkle over the whole screen or around a spot. Its object stands
// at the middle of the screen; the caller makes it active, and it makes itself inactive.
class SceneParticle : public Behaviour {
 public:
  // A `touchPos` of (0, 0) means the whole screen, which takes its sprites in turn and ignores the last two arguments.
  void playBlingBling(Vec2 size, Vec2 touchPos, int blingCnt, bool isCyan);

 private:
  int _blingCnt = -1;
};

// The burst for a correct action: its nine child images fly apart, and it destroys itself when the last has landed.
class RightParticle : public Behaviour {
 public:
  void ShowRightParticle(Vec2 position, bool small, int num, bool color);

 private:
  void Land(Obj piece);

  int _landings = 0;
};

// Scatters spinning sparkles along the path of a moving finger, as children of its own object.
class Effect : public Behaviour {
 public:
  // Reads `particle`, the number of the sparkle sprite.
  void Configure(const Data& properties) override { properties.Read("particle", _particleCnt); }

 protected:
  void OnUpdate() override;

 private:
  void Scatter(Vec2 at);

  int _particleCnt = 0;
  Vec2 _beginPos{0, 0};
  bool _createStatus = false;
};

// A burst or a twinkle of sprites that a scene may carry. It destroys its object when its last piece is gone.
class BlingBling : public Behaviour {
 public:
  static constexpr int kTwinkle = 1;
  static constexpr int kBurst = 2;

  void playBlingBling(Vec2 position, Vec2 size, int type, int orderInLayer, float scaleVal, Seconds delay,
                      float cntVal);

 private:
  void Burst(Vec2 size, int order, float scale, float density);
  void Twinkle(Vec2 size, int order, float scale, Seconds delay, float density);
  Obj NewPiece(const std::string& path, float scale, int order);
  void Remove(Obj piece);

  int _pieces = 0;
};

}  // namespace dalomi

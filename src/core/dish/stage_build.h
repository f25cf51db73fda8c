#pragma once

#include <string>

#include "core/app/util.h"
#include "core/dish/dish_plan.h"

namespace dalomi {

class MakeFood;

// How the driver builds one stage of one dish.
struct StageBuild {
  enum class SecondPlayCall { Never, BeforeSetManager, AfterSetManager };
  enum class Character {
    // The panel's first skeleton, as it is or idling; the latter also with the dish's own character beside it.
    Found,
    Idling,
    IdlingWithSecond,
    Eater,
    LeftToStage,
  };

  static StageBuild For(GameMode dish, const StagePlan& stage);

  std::string panel;
  std::string stageClass;
  Util::AtlasName atlas;
  Character character = Character::Idling;
  SecondPlayCall secondPlay = SecondPlayCall::Never;
  // One of the cast who comes on in this stage besides the dish's own character and its helper, if any.
  std::string guest;
};

// A sprite of BackGroundAtlas.
std::string BackgroundOf(GameMode dish, const StagePlan& stage);

// The stage classes lie in a layer above the driver, which therefore knows them by name only.
using StageAdder = Handle<MakeFood> (*)(Obj stage_object);
void RegisterStage(const std::string& name, StageAdder add);
Handle<MakeFood> AddStage(const std::string& name, Obj stage_object);

template <class T>
void RegisterStage(const std::string& name) {
  RegisterStage(name, [](Obj stage_object) -> Handle<MakeFood> { return stage_object->Add<T>(); });
}

}  // namespace dalomi

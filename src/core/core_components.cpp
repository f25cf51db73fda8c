/*
 * Fills the component registry with the sound and core classes, each under a text name from which
 * templates and scenes can create it. One game manager per dish plan is registered first, then the
 * fixed classes, then the painting demos through a helper. SetUpGame calls this before the first
 * scene loads, since a scene's components have to be known by then.
 */
#include "core/core_components.h"

#include "core/cards/cards.h"
#include "core/dish/game_manager.h"
#include "core/dish/popups.h"
#include "core/effects/click_particle.h"
#include "core/effects/my_skeleton.h"
#include "core/effects/shares_alpha.h"
#include "core/painting/demos/pen_controllers.h"
#include "core/painting/demos/scribble_controllers.h"
#include "core/painting/painter_progress_checker.h"
#include "core/stage/collider_check.h"
#include "core/widgets/buttons.h"
#include "core/widgets/panels.h"

namespace dalomi {

namespace {

// These share one registry with the core components, so a new name here must differ from theirs as
// well.
void RegisterPaintingDemos() {
  RegisterComponent<EarseController>("EarseController");
  RegisterComponent<GameViewController>("GameViewController");
  RegisterComponent<Native2DLayerScaler>("Native2DLayerScaler");
  RegisterComponent<PaintCanvas2Controller>("PaintCanvas2Controller");
  RegisterComponent<PainterCanva2Controller2>("PainterCanva2Controller2");
  RegisterComponent<PenSetting>("PenSetting");
  RegisterComponent<ScribbleImage2Controller>("ScribbleImage2Controller");
  RegisterComponent<ScribbleImageController>("ScribbleImageController");
}

}  // namespace

void RegisterCoreComponents() {
  for (const DishPlan& plan : AllDishPlans()) {
    // The plan Cake gives the name CakeGameManager. The factory runs later, when a scene needs the
    // manager, and holds a reference to the plan, so the list of plans has to stay alive and in
    // place.
    RegisterComponent(plan.name + "GameManager", [&plan] { return std::make_unique<PlannedGameManager>(plan.Mode()); });
  }
  // The text is the name that content uses, so it has to stay the same even if the class is
  // renamed. Util::CreateBgm expects this component on its template.
  RegisterComponent<BGMManager>("BGMManager");
  RegisterComponent<BlingBling>("BlingBling");
  RegisterComponent<CardObject>("CardObject");
  RegisterComponent<ClickParticle>("ClickParticle");
  RegisterComponent<ColliderCheck>("ColliderCheck");
  RegisterComponent<DarkBG>("DarkBG");
  RegisterComponent<Effect>("Effect");
  // Util::EffectNarrSetting fetches this one from the template of the dish and language.
  RegisterComponent<EffectNarrationManager>("EffectNarrationManager");
  RegisterComponent<EndingCardObject>("EndingCardObject");
  RegisterComponent<ImagePopup>("ImagePopup");
  RegisterComponent<MubraButton>("MubraButton");
  RegisterComponent<MyAlert>("MyAlert");
  RegisterComponent<MyButton>("MyButton");
  RegisterComponent<MyPanel>("MyPanel");
  RegisterComponent<MySkeleton>("MySkeleton");
  RegisterComponent<Painter>("Painter");
  RegisterComponent<PainterProgressChecker>("PainterProgressChecker");
  RegisterComponent<PopupSetting>("PopupSetting");
  RegisterComponent<RightParticle>("RightParticle");
  RegisterComponent<SceneParticle>("SceneParticle");
  RegisterComponent<SharesAlpha>("SharesAlpha");
  RegisterComponent<SkipOrContinue>("SkipOrContinue");
  RegisterComponent<YesOrNo>("YesOrNo");
  RegisterPaintingDemos();
}

}  // namespace dalomi

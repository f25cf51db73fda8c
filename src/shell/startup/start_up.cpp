/*
 * Plays the opening of each app and loads the scene that follows. Both scenes settle the language
 * first, because later steps ask Util for it. SplashScene is one timed sequence that ends in the
 * single-dish menu; IntroVideo waits for its film to end and then goes to the menu or to the
 * consent scene.
 */
#include "shell/startup/start_up.h"

#include "core/app/util.h"
#include "engine/canvas/film_player.h"
#include "engine/engine.h"
#include "engine/services/settings_store.h"
#include "shell/platform/android_manager.h"
#include "shell/platform/platform.h"
#include "shell/scenes.h"
#include "shell/startup/privacy_policy.h"

namespace dalomi {
namespace {

constexpr Seconds kBlindFade = 1s;
constexpr Seconds kLogoStay = 3s;

void SettleLanguage() {
  SettingsStore& store = *World::Get().settings;
  const int stored = store.GetInt(PlayerPrefsName::ISKOREAN, -1);
  // Without a stored choice the system language decides. The result is written back, so later runs
  // keep it even if the system language changes.
  Util::getInstance().is_korean = stored == -1 ? Platform::Get().IsSystemKorean() : stored;
  store.SetInt(PlayerPrefsName::ISKOREAN, Util::getInstance().is_korean);
  store.Save();
}

void PlayMakersJingle() {
  if (!Util::getInstance().IsKorean()) return;
  Util::getInstance().EffectNarrSetting("UhmukUdong");
  PlayEffect("mubra");
}

void LeaveIntro() {
  // Any stored value counts as consent, and the consent scene is also skipped when the bridge
  // reports that a GDPR setting is required.
  const bool has_consent = World::Get().settings->HasKey(kConsentKey) || Bridge().IsGdprSettingRequired();
  World::Get().LoadScene(has_consent ? MainMenuScene() : kConsentScene);
}

}  // namespace

void SplashScene::OnCreate() {
  SettleLanguage();
  const Obj blind = Owner()->Child("blind");
  // One second of fading in, three of logo and one of fading out put the menu about five seconds
  // after the start.
  NewSequence()
      .Append(Tween::Fade(blind, 0, kBlindFade))
      .Call(PlayMakersJingle)
      .Wait(kLogoStay)
      .Append(Tween::Fade(blind, 1, kBlindFade))
      .Call([] { World::Get().LoadScene(kLiteMainScene); });
}

void IntroVideo::OnStart() {
  Bridge().StartNative();
  SettleLanguage();
  const Obj blind = Owner()->Child("blind");
  const auto videoPlayer = Owner()->Get<FilmPlayer>();
  // Set before Play, so that the end of the film cannot come before its handler.
  videoPlayer->onEnd = [blind] { Tween::Fade(blind, 1, kBlindFade).OnComplete(LeaveIntro); };
  videoPlayer->Play();
  Tween::Fade(blind, 0, kBlindFade);

  // Films have no sound track of their own.
  const auto sound = Owner()->Get<AudioSource>();
  sound->SetClip(FindClip("effects", "eff_intro_film"));
  sound->Play();
}

}  // namespace dalomi

/*
 * Turns a dish's data rows into the settings that the pouring stage reads. PourPlay picks the row
 * of the first or second play and builds a PourStep from each entry, numbering the steps through
 * both plays. The values that the header gives the members serve as defaults for the timings.
 */
#include "stages/pour/churn/pour_play.h"

namespace dalomi {
namespace {

constexpr int kTuckedStep = 2;

template <class T>
std::optional<T> Optional(const Data& value) {
  return value ? std::optional(value.As<T>()) : std::nullopt;
}

}  // namespace

PourStep::PourStep(const Data& row, int number)
    : material(Optional<int>(row["material"])),
      order(Optional<int>(row["order"])),
      sound(Optional<std::string>(row["sound"])) {
  row.Read("shift", shift);
  row.Read("container", container);
  row.Read("shape", shape);
  row.Read("food", food);
  row.Read("pieces", pieces);
  row.Read("offset", offset);

  row.Read("silent", silent);
  lineAfter = Seconds(row.Get("line_after", lineAfter.count()));
  // The fallback is the delay read just above, so the order matters: a row with only line_after 5
  // gets 5 here too, not 3.
  englishLineAfter = Seconds(row.Get("english_line_after", lineAfter.count()));

  row.Read("crack", crack);
  row.Read("lift", lift);
  landsAfter = Seconds(row.Get("lands_after", landsAfter.count()));
  // Unless the row says otherwise, only step number 2, the third counting from zero, is tucked.
  tucked = row.Get("tucked", number == kTuckedStep);

  row.Read("reach", reach);
  row.Read("start", start);
  row.Read("goal", goal);
  row.Read("full", full);
  row.Read("fades_in", fadesIn);
  wobble = Seconds(row.Get("wobble", wobble.count()));

  row.Read("lays_first_mix", laysFirstMix);
  row.Read("keeps_poured", keepsPoured);
  row.Read("next_mixes", nextMixes);
  row.Read("next_icon", nextIcon);
  row.Read("backdrop", backdrop);
}

PourPlay::PourPlay(const Data& dish, bool second_play) {
  const Data row = dish["pourPlays"][second_play ? 1 : 0];
  // The second play continues the numbering: after a first play of four steps it starts at 4.
  firstStep = second_play ? dish["pourPlays"][0]["steps"].Size() : 0;
  int number = firstStep;
  for (const Data& step : row["steps"].Items()) steps.emplace_back(step, number++);
  card = Optional<int>(row["card"]);
  row.Read("changes_music", changesMusic);
  row.Read("icy", icy);

  row.Read("bowl", bowl);
  row.Read("bowl_at", bowlAt);
  row.Read("contents_at", contentsAt);

  row.Read("icon", icon);
  row.Read("blend", blend, {{"plain", Blend::Plain}, {"sauce", Blend::Sauce}, {"batter", Blend::Batter}});
  row.Read("mixes", mixes);
  row.Read("mix_order", mixOrder);
  row.Read("mix_scale", mixScale);
  row.Read("third_mix_scale", thirdMixScale);
  row.Read("hides_first_mix", hidesFirstMix);
  row.Read("firm", firm);
  row.Read("dough", dough);

  row.Read("liquid", liquid);
  row.Read("liquid_scale", liquidScale);
  row.Read("liquid_shrinks", liquidShrinks);
  row.Read("liquid_stays", liquidStays);
}

}  // namespace dalomi

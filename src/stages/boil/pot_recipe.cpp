/*
 * Turns the rows of the dish data into the recipes that the pot and the water pot play from.
 * PotRecipe::Read builds a pot recipe step by step, and each step reads its pieces, its tray and
 * its times from its own row. Pot recipes and their steps are read through a watched row that
 * notes which columns were asked for, so a misspelt column ends in an exception instead of being
 * ignored. That check has to follow all the reads of its row. Water pot recipes are read without
 * it.
 */
#include "stages/boil/pot_recipe.h"

#include <stdexcept>

#include "engine/base/content.h"

namespace dalomi {
namespace {

constexpr float DOWNEGGDISTANCE = 372;
constexpr float kNoodleFall = 250;

template <class Time>
void ReadTime(const Data& row, std::string_view key, Time& time) {
  // A missing column leaves the time as it was, so a default stays and an optional stays empty.
  if (const Data value = row[key]) time = Seconds(value.As<float>());
}

void RejectUnknownColumns(const Data& watched) {
  // Any column not yet asked for counts as unknown, even a valid one. A newly added column must
  // therefore be read before this is called.
  if (const auto key = watched.FirstUnaskedKey()) throw std::runtime_error("a pot recipe has no column called " + *key);
}

Pieces ReadPieces(const Data& row) {
  using enum Pieces::Place;
  using enum Pieces::Rock;
  // A step's pieces have no row of their own: ReadStep passes its whole row, so these column names
  // share one space with the step's.
  Pieces pieces;
  row.Read("picture", pieces.picture);
  row.Read("first", pieces.first);
  row.Read("count", pieces.count);
  row.Read("batches", pieces.batches);
  row.Read("place", pieces.place, {{"random", RandomSpot}, {"own", OwnSpot}, {"centre", Centre}, {"trio", Trio}});
  row.Read("at", pieces.at);
  row.Read("scale", pieces.scale);
  row.Read("order", pieces.order);
  row.Read("cooked_order", pieces.cookedOrder);
  row.Read("order_step", pieces.orderStep);
  row.Read("batch_step", pieces.batchStep);
  row.Read("box", pieces.box);
  row.Read("outlined", pieces.outlined);
  row.Read("bob", pieces.bob);
  row.Read("wanders", pieces.wanders);
  row.Read("rock", pieces.rock, {{"lively", Lively}, {"gentle", Gentle}});
  row.Read("under", pieces.liesUnder);
  row.Read("turned", pieces.isTurned);
  return pieces;
}

// Whatever comes from a tray tumbles about, unless it is spread over the middle.
Pieces ReadTrayItem(const Data& row) {
  constexpr Vec2 kUsualBox{0.35F, 0.35F};
  constexpr float kTrayBob = 75;
  Pieces pieces = ReadPieces(row);
  // Pieces in the middle keep exactly what their row says, with no box or tumbling added.
  if (pieces.place == Pieces::Place::Centre) return pieces;
  // A box in the row wins over the usual one, but the bob and rock set below replace whatever the
  // row gave.
  pieces.box = pieces.box.value_or(kUsualBox);
  pieces.bob = kTrayBob;
  pieces.rock = Pieces::Rock::Lively;
  return pieces;
}

BoilStep ReadStep(const Data& unwatched) {
  using enum BoilStyle;
  using enum BoilStep::Blend;
  const Data row = unwatched.Watched();
  BoilStep step;
  row.Read("style", step.style,
           {{"drop", Drop},
            {"lift", BoilAndLift},
            {"pour", Pour},
            {"stir", Stir},
            {"season", Season},
            {"fry", Fry},
            {"fold", Fold},
            {"tray", Tray},
            {"egg", CrackEgg}});
  // The table holds only a number: 12 becomes "5_0_a_12". Without the column the icon's name stays
  // empty.
  if (const Data icon = row["icon"]) step.icon = "5_0_a_" + std::to_string(icon.As<int>());
  row.Read("prop", step.prop);
  row.Read("picture", step.picture);
  row.Read("broth", step.broth);
  row.Read("gauge", step.gauge);
  row.Read("omelette", step.omelette);
  row.Read("frames", step.frames);
  // The watched row is passed on, so that the columns of the pieces count as asked for in the
  // check at the end.
  step.pieces = ReadPieces(row);
  if (const Data items = row["items"]) {
    for (const Data& item : items.Items()) step.tray.push_back(ReadTrayItem(item));
  }
  row.Read("layers", step.layers);
  row.Read("layer_scale", step.layerScale);
  row.Read("blend", step.blend, {{"brisk", Brisk}, {"thickening", Thickening}, {"three_stages", ThreeStages}});
  row.Read("taps", step.taps);
  row.Read("mark_order", step.markOrder);
  row.Read("melt_order", step.meltOrder);
  row.Read("reach", step.reach);
  row.Read("swipe", step.swipe);
  row.Read("fold_track", step.foldTrack);
  row.Read("fold_hides_arrow", step.foldHidesArrow);
  ReadTime(row, "line_after", step.lineAfter);
  ReadTime(row, "locked_for", step.lockedFor);
  ReadTime(row, "shown_for", step.shownFor);
  ReadTime(row, "rest", step.rest);
  row.Read("silent", step.isSilent);
  row.Read("sizzles", step.sizzles);
  row.Read("splash", step.isSplash);
  row.Read("bubbles", step.bubbles);
  row.Read("drains", step.drainsWater);
  row.Read("cooks", step.cooksPieces);
  row.Read("empties", step.emptiesPot);
  row.Read("centred", step.landsCentred);
  RejectUnknownColumns(row);
  return step;
}

BoilReward ReadReward(const Data& row) {
  BoilReward reward;
  row.Read("cards_back", reward.cardsBack);
  row.Read("end_sound", reward.sound);
  return reward;
}

}  // namespace

PotRecipe PotRecipe::Read(const Data& unwatched, bool is_korean) {
  const Data row = unwatched.Watched();
  PotRecipe recipe;
  for (const Data& step : row["steps"].Items()) recipe.steps.push_back(ReadStep(step));
  // Recipes share named sets of spots from one table, and one that names none gets the set "rows".
  recipe.spots = Content::Require("tables/pot_spots")[row.Get<std::string>("spots", "rows")].As<std::vector<Vec2>>();
  // The table measures its spots from the top, so each is converted once here and the stage can
  // use it directly.
  for (Vec2& spot : recipe.spots) spot = FromTop(spot.x, spot.y);
  // The delay depends on the language of the narration. Without this column firstLine stays empty,
  // and NextMaterial plays no opening line.
  if (const Data times = row["first_line"]) recipe.firstLine = Seconds(times[is_korean ? "ko" : "en"].As<float>());
  // The reward's columns stand in the recipe's own row, so they too must be read before the check
  // for unknown ones.
  recipe.reward = ReadReward(row);
  row.Read("dry", recipe.isDry);
  row.Read("still_water", recipe.hasStillWater);
  row.Read("keeps_water", recipe.keepsWater);
  row.Read("deep_fried", recipe.isDeepFried);
  row.Read("wide_sparkle", recipe.hasWideSparkle);
  row.Read("closing_line", recipe.hasClosingLine);
  row.Read("ends_in_silence", recipe.endsInSilence);
  row.Read("arrow_rise", recipe.arrowRise);
  row.Read("liquid_order", recipe.liquidOrder);
  row.Read("sparkle_rise", recipe.sparkleRise);
  row.Read("pour_sound", recipe.pourSound);
  RejectUnknownColumns(row);
  return recipe;
}

WaterPotRecipe WaterPotRecipe::Read(const Data& row) {
  WaterPotRecipe recipe;
  row.Read("food", recipe.food);
  row.Read("kind", recipe.kind, {{"egg", Kind::Egg}, {"noodles", Kind::Noodles}, {"pieces", Kind::Pieces}});
  // The default depends on the kind, which must be read first: an egg falls 372, noodles and
  // pieces 250.
  recipe.fall = row.Get("fall", recipe.kind == Kind::Egg ? DOWNEGGDISTANCE : kNoodleFall);
  if (const Data times = row["ripening"]) {
    // The order matters: SoftenPiece matches each time with the child of the same number, so the
    // first belongs to child 0.
    for (const float time : times.As<std::vector<float>>()) recipe.ripening.emplace_back(time);
  }
  recipe.reward = ReadReward(row);
  return recipe;
}

}  // namespace dalomi

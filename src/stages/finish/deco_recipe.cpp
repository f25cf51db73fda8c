/*
 * Keeps the fixed decorating data of each dish and works out where stickers sit on the bar. Deco
 * looks its recipe up again at each use, so there is no state to keep in step. The two functions
 * are tied by the sticker count: StickerCentre has layouts for four and five, which are the counts
 * found in the table.
 */
#include "stages/finish/deco_recipe.h"

#include <array>
#include <map>

namespace dalomi {

// The map is built on the first call and lives until the program ends, so the returned reference
// stays valid. A dish without an entry, such as FishGrill, makes `at` throw std::out_of_range.
const DecoRecipe& DecoRecipeOf(GameMode dish) {
  using enum GameMode;
  // Fields left out take the defaults of DecoRecipe: Hamburger gets a centre of (0, 0), one burst
  // and no dragged sprites. Changing `stickers` also shifts where Deco::MakePiece looks for the
  // positions of later levels.
  static const std::map<GameMode, DecoRecipe> kRecipes = {
      {Cake, {.decoration = "Whipped", .stickers = 5, .cardOffset = 0, .centre = FromTop(645, 323)}},
      {Gimbab, {.decoration = "DecoGimbab", .stickers = 4, .cardOffset = 2, .centre = FromTop(633, 343)}},
      {UhmukUdong,
       {.decoration = "DecoUhmukUdong", .stickers = 4, .cardOffset = 2, .centre = FromTop(638, 380), .bursts = 3}},
      {IceFlake,
       {.decoration = "DecoIceFlake", .stickers = 4, .cardOffset = 3, .centre = FromTop(635, 334), .bursts = 3}},
      {Pasta, {.decoration = "DecoPasta", .stickers = 5, .cardOffset = 1, .centre = FromTop(639, 340)}},
      {BibimNoodle, {.decoration = "DecoBibimNoodle", .stickers = 4, .cardOffset = 3}},
      {CurryRice, {.decoration = "DecoCurryRice", .stickers = 4, .cardOffset = 1, .centre = FromTop(641, 334)}},
      {Ramen, {.decoration = "DecoRamen", .stickers = 5, .cardOffset = 3, .centre = FromTop(638, 380)}},
      {Cookie, {.decoration = "DecoCookie", .stickers = 5, .cardOffset = 1, .centre = FromTop(643, 335)}},
      {Risotto, {.decoration = "DecoRisotto", .stickers = 4, .cardOffset = 0, .centre = FromTop(639, 348)}},
      {Omurice, {.decoration = "DecoOmurice", .stickers = 5, .cardOffset = 2, .centre = FromTop(646, 318)}},
      {ApplePie, {.decoration = "DecoApplePie", .stickers = 4, .cardOffset = 2, .centre = FromTop(638, 320)}},
      {LunchBox, {.decoration = "DecoLunchBox", .stickers = 4, .cardOffset = 3, .centre = FromTop(473, 277)}},
      {Hamburger, {.decoration = "DecoHamburger", .stickers = 5, .cardOffset = 0}},
      {Icecream,
       {.decoration = "DecoIceCream", .stickers = 5, .cardOffset = 2, .centre = FromTop(633, 343), .bursts = 3}},
      {Jajangmyeon, {.decoration = "DecoJajangmyeon", .stickers = 4, .cardOffset = 1, .centre = FromTop(640, 325)}},
      {Donut, {.decoration = "DecoDonut", .stickers = 5, .cardOffset = 1, .draggedSprites = "23_1_c_"}},
      {Sandwich, {.decoration = "DecoSandwich", .stickers = 5, .cardOffset = 1}},
      {Zzambbong, {.decoration = "DecoZzambbong", .stickers = 5, .cardOffset = 1, .centre = FromTop(640, 324.5F)}},
      {Macarong, {.decoration = "DecoMacarong", .stickers = 5, .cardOffset = 2, .draggedSprites = "28_1_c-"}},
      {Shusi, {.decoration = "DecoShusi", .stickers = 4, .cardOffset = 1, .draggedSprites = "29_1_b_"}},
  };
  return kRecipes.at(dish);
}

// Stickers count from 0, and a total other than 4 is laid out as five. Sticker 2 is at x 762 of
// four but at 640 of five; an index past the row throws.
Vec2 StickerCentre(int sticker, int stickers) {
  constexpr std::array<float, 4> kFourAcross = {271, 517, 762, 1008};
  constexpr std::array<float, 5> kFiveAcross = {195, 418, 640, 862, 1085};
  return FromTop(stickers == 4 ? kFourAcross.at(sticker) : kFiveAcross.at(sticker), 652);
}

}  // namespace dalomi

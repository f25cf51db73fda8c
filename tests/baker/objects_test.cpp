/*
 * Tests how YAML tables, dishes, templates, scenes and skeletons are baked to JSON. Each test
 * writes its sources, bakes once and compares the output or the list of faults. Json() strips the
 * quotes, so a number and a text of the same digits look alike in the expected strings.
 */
#include "baker/objects/objects.h"

#include "baker/baker_test.h"

namespace dalomi::baker {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Objects : public BakerTest {
 protected:
  // Defines the sprites A/s1 and A/s2 and no others; the test of faults counts on A/s3 being
  // unknown.
  Objects() { Write("art/a.svg", R"(<svg atlas="A"><for i="1..2"><sprite name="s${i}"/></for></svg>)"); }
};

TEST_F(Objects, EntriesExtendRepeatAndTakeParameters) {
  Write("tables/t.yaml", R"(
base:
  abstract: true
  params: {n: 1, size: [1, 2]}
  at: [5, 5]
  size: "${size}"
  steps:
    - {for: {i: "1..${n}"}, name: "step${i}", turns: "${i * 2}"}
    - {if: n > 2, name: rest}
middle: {abstract: true, extends: base, with: {n: 2}}
"${dish}":
  for: {dish: [Cake, Soup], count: [1, 3]}
  extends: middle
  with: {n: "${count}"}
  at: [0, "1"]
  steps: [{name: step1, turns: 9}, {name: wash, before: step1}]
)");
  BakeTables(_context);
  ASSERT_THAT(Faults(), IsEmpty());
  // The two lists of the loop run in step, so Cake gets n = 1 and Soup n = 3, which also overrides
  // the 2 from middle. Steps merge by name: step1 takes 9 turns in place of 2, and wash goes
  // before it. The rest step needs n > 2, so only Soup has it.
  EXPECT_EQ(Json(Baked("tables/t.json")),
            "{Cake:{at:[0,1],size:[1,2],steps:[{name:wash},{name:step1,turns:9}]},"
            "Soup:{at:[0,1],size:[1,2],steps:[{name:wash},{name:step1,turns:9},{name:step2,turns:4},"
            "{name:step3,turns:6},{name:rest}]}}");
  // The quoted 1 must have stayed text, which the comparison above cannot show.
  EXPECT_TRUE(Baked("tables/t.json").Find("Cake")->Find("at")->items[1].IsText());
}

TEST_F(Objects, DishesMergeAcrossFiles) {
  Write("dishes/a.yaml", "Cake: {cut: {pieces: 3}}");
  Write("dishes/b.yaml", "Cake: {cut: {knife: true}, boil: 2}");
  BakeTables(_context);
  // Both files add to the same cut, so the merge has to go deeper than the top level of a dish.
  EXPECT_EQ(Json(Baked("dishes/Cake.json")), "{cut:{pieces:3,knife:true},boil:2}");
}

TEST_F(Objects, ShorthandsBecomeComponentsAndScenesHoldTemplates) {
  Write("templates/t.yaml",
        "Prefab/Pot: {at: [1, 1], sprite: A/s1, order: 3, components: {Lid: , SpriteRenderer: {flip: true}}}");
  Write("scenes/s.yaml", "Main: {children: [{extends: Prefab/Pot, top: [10, 20], scale: 2}]}");
  BakeObjects(_context);
  ASSERT_THAT(Faults(), IsEmpty());
  // The entry's own top replaces the template's at, counted down from a height of 720: 720 - 20 =
  // 700. The name is the last part of the template's path, and a single scale serves both axes.
  EXPECT_EQ(Json(Baked("scenes/Main.json").Find("children")->items[0]),
            "{name:Pot,tag:Untagged,active:true,at:[10,700],angle:0,scale:[2,2],source:data/scenes/s.yaml:1,"
            "components:[{type:SpriteRenderer,flip:true,sprite:A/s1,order:3},{type:Lid}],children:[]}");
}

TEST_F(Objects, AnimationsAreSortedAndMayBeLikeOthers) {
  Write("skeletons/s.yaml", R"(
pot:
  bones: [{name: lid}]
  slots: [{name: lid, bone: lid, picture: A/s1}]
  animations:
    hop: {abstract: true, bones: {lid: {move: {1: [0, 8], 0: [0, 0]}, turn: {0.5: 3}}}}
    "1": {like: hop, speed: 2, bones: {lid: {turn: {0: 9}}}}
)");
  BakeObjects(_context);
  // The abstract hop is left out. Double speed halves its times, so the key at 1 moves to 0.5, and
  // keys come out in order of time. The turn given here replaces the one from hop instead of
  // adding to it.
  EXPECT_EQ(Json(*Baked("skeletons/pot.json").Find("animations")),
            "{1:{length:0.5,timelines:[{kind:move,target:1,ease:smooth,keys:[[0,0,0],[0.5,0,8]]},"
            "{kind:turn,target:1,ease:smooth,keys:[[0,9]]}]}}");
}

TEST_F(Objects, EveryFaultIsReportedWithItsLine) {
  Write("skeletons/s.yaml", "pot:\n  animations:\n    idle:\n      bones: {lid: {}}\n");
  Write("templates/t.yaml", R"(A:
  sprit: A/s1
  children:
    - {skeleton: pot, play: jump}
    - components: {Bowl: {full_sprites: [A/s2, "", A/s3]}}
A: {}
B: {extends: B}
C: {extends: D}
)");
  BakeObjects(_context);
  // Five faults lie in separate lines of one file, and each must be found despite those before it.
  EXPECT_THAT(Faults(),
              UnorderedElementsAre("skeletons/s.yaml:4: unknown bone 'lid'", "templates/t.yaml:2: unknown key 'sprit'",
                                   "templates/t.yaml:4: skeleton 'pot' has no animation 'jump'",
                                   "templates/t.yaml:5: unknown sprite 'A/s3'",
                                   "templates/t.yaml:6: 'A' is already defined at templates/t.yaml:1",
                                   "templates/t.yaml:7: an entry extends itself",
                                   "templates/t.yaml:8: there is no 'D' to extend"));
}

}  // namespace
}  // namespace dalomi::baker

/*
 * Tests the expressions inside ${...}: the text they work out to, and the place that a fault
 * names. Both tests share one scope, in which n is the text 4, so arithmetic on it also shows that
 * text is read as a number.
 */
#include "baker/language/expression.h"

#include <gmock/gmock.h>

namespace dalomi::baker {
namespace {

const Scope kScope =
    Scope().With("n", Value::Text("4")).With("food", Value::Text("egg")).With("order", Value::Number(2));

TEST(Expression, WorksOutText) {
  // Division keeps its fraction, as in 1 + 8 - 1.5 = 7.5, and a branch not taken may hold a fault.
  // An index to pick wraps around: 4 among three gives entry 1, and -1 among two gives the last.
  const std::pair<const char*, const char*> cases[] = {
      {"${1 + n * 2 - 6 / 4}", "7.5"},
      {"${10 - n - 1} ${-n % 3} ${0 * -1}", "5 2 0"},
      {"${food + '_' + (n + 1)}", "egg_5"},
      {"${n >= 4 and not food == 'ham' ? order : 0}", "2"},
      {"${n < 4 ? absent / 0 : n == 4.0 ? 'four' : absent}", "four"},
      {"${pick(n, 'a', 'b', 'c')}${pick(-1, 'a', 'b')}", "bb"},
      {"${round(sin(30) * 10)} ${max(1, n, 3)}", "5 4"},
      {"${mix('#000', #ffffff, .5)} ${lighter('#ff000080', 1)}", "#808080 #ffffff80"},
      {"${random(n, 0, 1) == random(4, 0, 1)} ${random(1, 0, 1) == random(2, 0, 1)}", "true false"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Interpolate(text, kScope, {}).ToText(), expected) << text;
}

TEST(Expression, FaultsNameTheirPlace) {
  for (const char* text :
       {"${absent}", "${food * 2}", "${1 / 0}", "${(1}", "${1 2}", "${1", "${sin(1, 2)}", "${darker(food, 1)}"}) {
    EXPECT_THAT(
        [&] {
          Interpolate(text, kScope, {"a.svg", 7});
        },
        testing::ThrowsMessage<ContentError>(testing::StartsWith("a.svg:7: ")))
        << text;
  }
}

}  // namespace
}  // namespace dalomi::baker

#pragma once

#include <gmock/gmock.h>

#include "playthrough/dish_run.h"

namespace dalomi {

// Options for playing just one stage of a dish.
inline RunOptions OnlyStage(std::string dish, int stage, Style style = Style::Careful, std::uint32_t seed = 1) {
  return {.dish = std::move(dish), .seed = seed, .style = style, .from = stage, .to = stage};
}

// Plays to the end of the run: it must finish with no error and nothing missing.
inline void ExpectFinishes(DishRun& run) {
  const DishReport& report = run.PlayThrough();
  EXPECT_TRUE(report.IsClean()) << report.Json();
}

// The number of steps that the player waits until the condition holds; -1 if it does not within the limit.
inline int StepsUntil(DishRun& run, const Player::Condition& condition, Seconds limit = 60s) {
  const std::int64_t start = Time::Frame();
  return run.Child().WaitUntil(condition, limit) ? static_cast<int>(Time::Frame() - start) : -1;
}

}  // namespace dalomi

#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace dalomi {

class MyAlert;

enum class AlertButton { Left, Right };

// An empty button text leaves that button out.
struct AlertTexts {
  std::string message;
  std::string left;
  std::string right;
};

// The alerts that more than one screen shows, in the present language.
AlertTexts NetworkAlert();
AlertTexts ReviewAlert();

// The alert destroys itself once it has been answered.
Handle<MyAlert> OpenAlert(Obj parent, const AlertTexts& texts, std::function<void(AlertButton)> on_answer);

}  // namespace dalomi

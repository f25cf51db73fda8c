#pragma once

#include "engine/scene/behaviour.h"

namespace dalomi {

// A picture that belongs to the object it hangs on but lies at another depth, such as the deep of a clear liquid
// drawn under what floats in it: it shows as clearly as that object, whatever fades it.
class SharesAlpha : public Behaviour {
 protected:
  void OnCreate() override { Follow(); }
  void OnLateUpdate() override { Follow(); }

 private:
  void Follow();
};

}  // namespace dalomi

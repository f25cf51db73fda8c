#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dalomi {

// The maker's native code: objects known by their class name, called by method name with text arguments, which send
// text messages back.
class NativePlugin {
 public:
  static constexpr std::string_view kUtil = "com.mubra.plugin.Util";
  static constexpr std::string_view kAdmobManager = "com.mubra.plugin.AdmobManager";

  struct Message {
    std::string name;
    std::string text;
  };

  virtual ~NativePlugin() = default;

  // What the objects are initialised with.
  virtual std::string CurrentActivity() const { return ""; }
  // Whether the plugin has an object of that class.
  virtual bool getInstance(std::string_view class_name) = 0;
  // The answer is false for a method that has none.
  virtual bool Call(std::string_view class_name, std::string_view method,
                    const std::vector<std::string>& arguments) = 0;
  // What it has sent to the object "AndroidManager" since it was last asked.
  virtual std::vector<Message> TakeMessages() { return {}; }
};

}  // namespace dalomi

#pragma once

#include "shell/platform/native_plugin.h"

namespace dalomi {

class Platform;

// The plugin of a desktop computer. Store pages, videos and the web view all open in the system's browser. It has no
// advertising or consent object.
class DesktopPlugin : public NativePlugin {
 public:
  explicit DesktopPlugin(const Platform& platform) : _platform(platform) {}

  bool getInstance(std::string_view class_name) override { return class_name == kUtil; }
  bool Call(std::string_view class_name, std::string_view method, const std::vector<std::string>& arguments) override;

 private:
  const Platform& _platform;
};

}  // namespace dalomi

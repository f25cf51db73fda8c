/*
 * Reads the command line, and a settings file if one is named, into Options. AddPlatformOptions
 * ties the address and identifier options to PlatformSetup, and the library writes through the
 * bound references during the parse, so the bound object has to outlive it. Bad input leaves as an
 * exception, while a help request yields no options.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

namespace dalomi {
namespace {

// XDG_DATA_HOME wins if it is set and not empty; otherwise the folder is under HOME, or under the
// current directory when HOME is not set either.
std::filesystem::path StandardDataFolder() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  const std::filesystem::path base =
      data_home && *data_home ? data_home : std::string(home ? home : ".") + "/.local/share";
  return base / "dalomi-kitchen";
}

// An empty address passes, since it means offline. Closing slashes are dropped so that a path can
// be appended with its own slash.
std::string TidyAddress(std::string address) {
  if (!address.empty() && !IsWebAddress(address))
    throw CLI::ValidationError("not an http or https address: " + address);
  while (address.ends_with('/')) address.pop_back();
  return address;
}

void AddPlatformOptions(CLI::App& app, PlatformSetup& setup) {
  const std::string group = "Outside the program (with no address set, the game stays offline)";
  const auto add_address = [&](const char* name, std::string& address, const char* help) {
    app.add_option(name, address, help)->transform(TidyAddress)->type_name("URL")->capture_default_str()->group(group);
  };
  add_address("--service-url", setup.serviceUrl, "The cross-promotion service");
  add_address("--cdn-url", setup.cdnUrl, "The host of the atlas package");
  add_address("--policy-url", setup.policyUrl, "The host of the terms and privacy pages");
  add_address("--check-url", setup.connectionCheckUrl, "The site of the connection check");
  add_address("--store-url", setup.storeUrl, "The app store that promotions open in the browser");
  add_address("--video-url", setup.videoUrl, "The video site that promotions open in the browser");

  const auto add_ids = [&](const char* name, const char* app_id) {
    // Runs during the parse, after add_ids has returned, so app_id is captured by value; setup
    // refers to the caller's object, which is still there.
    const auto keep = [&setup, app_id](const std::vector<std::string>& ids) {
      setup.adIds[app_id] = {ids[0], ids[1], ids[2]};
    };
    // Exactly three values are demanded, which is what lets keep index 0 to 2 unchecked.
    app.add_option_function<std::vector<std::string>>(name, keep, "Advertising identifiers: app, banner, full screen")
        ->expected(3)
        ->group(group);
  };
  add_ids("--package-ad-ids", kPackageAppId);
  add_ids("--pizza-ad-ids", kPizzaAppId);
  add_ids("--udong-ad-ids", kUhmukUdongAppId);
}

}  // namespace

std::optional<Options> ReadOptions(int argc, const char* const* argv) {
  Options options;
  // Set before the options are declared, because capture_default_str takes the value of that
  // moment for the help text.
  options.platform.dataFolder = StandardDataFolder();
  CLI::App app("Dalomi's Kitchen, a cooking game for young children");
  app.add_flag("--fullscreen", options.isFullscreen, "Fill the screen");
  app.add_option("--data-dir", options.platform.dataFolder, "Where choices and downloads are kept")
      ->capture_default_str();
  app.add_option("--app-id", options.appId, "Which of the apps to be")->capture_default_str();
  app.add_option("--scene", options.scene, "Start at this scene, such as Cake");
  app.add_flag("--verbose", options.isVerbose, "Print the debug log");
  app.set_config("--settings", "", "Read options from a file of lines such as: service-url = \"https://example.org\"");
  // A misspelt key in the settings file becomes an error instead of being ignored.
  app.allow_config_extras(CLI::config_extras_mode::error);
  AddPlatformOptions(app, options.platform);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Prints the help. Real parse errors are not of type Success and pass on to the caller.
    app.exit(request);
    return std::nullopt;
  }
  return options;
}

}  // namespace dalomi

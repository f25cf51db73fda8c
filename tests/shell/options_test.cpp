/*
 * Checks how settings from a file and from the command line are merged into one setup, and that
 * malformed settings are refused with an exception.
 */
#include "app/options.h"

#include <gmock/gmock.h>

#include "engine/services/files.h"
#include "support/scratch_folder.h"

namespace dalomi {
namespace {

// The pointer to the file name goes into the argument list, so the string must outlive the
// ReadOptions call.
Options Read(const std::string& settings, std::vector<const char*> arguments = {}) {
  const ScratchFolder folder;
  const std::string file = folder / "settings.ini";
  EXPECT_TRUE(WriteWholeFile(file, settings));
  arguments.insert(arguments.begin(), {"game", "--settings", file.c_str()});
  return ReadOptions(static_cast<int>(arguments.size()), arguments.data()).value();
}

TEST(Options, TheCommandLineHoldsOverTheSettingsFile) {
  const PlatformSetup setup = Read(
                                  "service-url = \"http://file.test:2021/\"\n"
                                  "cdn-url = https://file.test\n"
                                  "pizza-ad-ids = [\"a~1\", \"b/2\", \"c/3\"]\n",
                                  {"--cdn-url", "https://line.test"})
                                  .platform;
  // The slash that ends the address in the file is dropped.
  EXPECT_EQ(setup.serviceUrl, "http://file.test:2021");
  EXPECT_EQ(setup.cdnUrl, "https://line.test");
  EXPECT_EQ(setup.policyUrl, "");
  EXPECT_EQ(setup.adIds.at(kPizzaAppId).bannerId, "b/2");
}

TEST(Options, MistakesAreRefused) {
  // A misspelt key, a scheme other than http, and two unquoted ids.
  for (const char* line : {"servise-url = http://a.test", "policy-url = file:///etc", "udong-ad-ids = [a, b]"}) {
    EXPECT_THROW(Read(line), std::runtime_error) << line;
  }
}

}  // namespace
}  // namespace dalomi

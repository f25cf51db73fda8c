#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/data.h"

// The baked content folder. Documents are read once and kept until they are forgotten.
namespace dalomi::Content {

// Where the content lies: beside the program, where it was installed, or where the build baked it.
const std::filesystem::path& Folder();
bool IsBaked();
// The document `<name>.json`, such as "tables/narration"; empty if there is none.
Data Find(const std::string& name);
// The same, but a missing document throws.
Data Require(const std::string& name);
// Lets go of the documents whose names begin so. Views of them stay good.
void Forget(std::string_view prefix);

}  // namespace dalomi::Content

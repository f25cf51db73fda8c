/*
 * Runs sound programs as child processes and exchanges audio with them through files in a
 * temporary folder. `Feed` writes samples to a raw file and begins a sox command with it;
 * `Collect` completes a command with a raw output and effects, runs it and loads the result.
 * `Read`, `Process` and `WriteOgg` are built from these two and `Run`. The raw files and the log
 * have fixed names, so each call overwrites what the last one left.
 */
#include "baker/sound/studio.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <ogg/ogg.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace dalomi::baker::sound {
namespace {

// Repeatable and undithered: the same input gives the same bytes.
std::vector<std::string> Sox() { return {"sox", "-R", "-D"}; }

void Append(std::vector<std::string>& command, const std::vector<std::string>& more) {
  command.insert(command.end(), more.begin(), more.end());
}

// Raw data has no header, so sox must be told its format, and it applies these options to the file
// named right after them.
std::vector<std::string> Raw(const Path& file, int channels) {
  return {"-t", "f32", "-r", std::to_string(kRate), "-c", std::to_string(channels), file};
}

}  // namespace

Studio::Studio() {
  std::string folder = std::filesystem::temp_directory_path() / "bake-sound-XXXXXX";
  // `mkdtemp` writes the real name over the X's, which is why it gets the string's own buffer.
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make the folder " + folder);
  // Programs start inside the folder, where a relative path would lead elsewhere.
  _folder = std::filesystem::absolute(folder);
}

Studio::~Studio() {
  // With an error code `remove_all` does not throw on a failed removal, which in a destructor
  // would end the program.
  std::error_code ignored;
  std::filesystem::remove_all(_folder, ignored);
}

std::string Studio::Run(std::vector<std::string> command) const {
  // These pointers lead into the words of `command`, a copy of the caller's list, which must stay
  // unchanged until the program has started.
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const Path log = File("log.txt");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, _folder.c_str());
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The child carries out the actions in the order they were added. Standard error must therefore
  // follow after standard output is open on the log, or it would go to the parent's output.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error(fmt::format("cannot run {}: {}", command[0], std::strerror(error)));

  int status = 0;
  // The status is 0 only for a normal exit with code 0, so this also catches a program killed by a
  // signal.
  if (waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error(fmt::format("{} failed: {}", command[0], ReadFile(log)));
  }
  return ReadFile(log);
}

Samples Studio::Read(const Path& file, int channels, const std::vector<std::string>& effects) const {
  std::vector<std::string> command = Sox();
  // Halved, because resampling and filters overshoot.
  Append(command, {"-v", "0.5", std::filesystem::absolute(file)});
  return Collect(command, channels, effects);
}

Samples Studio::Process(const Samples& mono, const std::vector<std::string>& effects) const {
  return Collect(Feed(mono, 1), 1, effects);
}

void Studio::WriteOgg(const Path& file, const Samples& samples, int channels, int quality) const {
  std::vector<std::string> command = Feed(samples, channels);
  Append(command, {"-t", "vorbis", "-C", std::to_string(quality), "--comment", "", std::filesystem::absolute(file)});
  Run(command);
}

std::vector<std::string> Studio::Feed(const Samples& samples, int channels) const {
  WriteIfChanged(File("in.raw"), {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
  std::vector<std::string> command = Sox();
  Append(command, Raw(File("in.raw"), channels));
  return command;
}

Samples Studio::Collect(std::vector<std::string> command, int channels, const std::vector<std::string>& effects) const {
  // In a sox command the output file stands before the effects.
  Append(command, Raw(File("out.raw"), channels));
  Append(command, effects);
  Run(command);
  const std::string bytes = ReadFile(File("out.raw"));
  Samples samples(bytes.size() / sizeof(float));
  bytes.copy(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(float));
  return samples;
}

double OggSeconds(const Path& file) {
  const std::string bytes = ReadFile(file);
  ogg_sync_state stream;
  ogg_sync_init(&stream);
  bytes.copy(ogg_sync_buffer(&stream, bytes.size()), bytes.size());
  ogg_sync_wrote(&stream, bytes.size());
  size_t frames = 0;
  // A Vorbis page states how many frames the stream has up to its end, so the last page gives the
  // total: 88200 frames are 2 s.
  for (ogg_page page; ogg_sync_pageout(&stream, &page) == 1;) frames = ogg_page_granulepos(&page);
  ogg_sync_clear(&stream);
  return SecondsOf(frames);
}

}  // namespace dalomi::baker::sound

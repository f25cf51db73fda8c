#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace dalomi::baker {

// A place in a content file. Lines count from 1; 0 stands for the file as a whole.
struct Source {
  std::string file;
  int line = 0;

  std::string ToString() const;
};

// A fault in the content. Its text starts with the file and line.
class ContentError : public std::runtime_error {
 public:
  ContentError(const Source& source, const std::string& message);
};

// Gathers the faults of one run from all threads, so that an author sees them all at once and each only once.
class ErrorList {
 public:
  void Add(const Source& source, const std::string& message);
  // Runs `work` and records what it throws. Returns whether it ran to its end.
  bool Guard(const std::function<void()>& work);

  size_t Count() const;
  std::vector<std::string> Messages() const;

 private:
  void Record(std::string message);

  mutable std::mutex _mutex;
  std::set<std::string> _messages;
  size_t _count = 0;
};

}  // namespace dalomi::baker

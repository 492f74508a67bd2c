#pragma once
// A directory of files for one test, made fresh and removed with everything in it at the end.
#include <filesystem>
#include <string>

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  // The path of a file in the directory, which need not exist.
  std::string path(const std::string& name) const;
  // Writes text to the file and returns its path.
  std::string write(const std::string& name, const std::string& text) const;
  // The file's whole contents; empty when it cannot be read.
  std::string read(const std::string& name) const;

 private:
  std::filesystem::path root_;
};

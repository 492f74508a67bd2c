#include "support/scratch_dir.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

ScratchDir::ScratchDir() {
  static int made = 0;
  root_ = std::filesystem::temp_directory_path() /
          ("kalvor-test-" + std::to_string(getpid()) + "-" + std::to_string(++made));
  std::filesystem::remove_all(root_);
  std::filesystem::create_directories(root_);
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

std::string ScratchDir::path(const std::string& name) const {
  return (root_ / name).string();
}

std::string ScratchDir::write(const std::string& name, const std::string& text) const {
  std::ofstream(root_ / name, std::ios::binary) << text;
  return path(name);
}

std::string ScratchDir::read(const std::string& name) const {
  std::ifstream in(root_ / name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

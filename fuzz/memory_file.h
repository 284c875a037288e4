#pragma once
// A file that lives in memory and has a path, so that the readers can be
// driven through the same open-and-read calls the game makes.
#include <cstddef>
#include <cstdint>
#include <string>

class MemoryFile {
 public:
  MemoryFile();
  ~MemoryFile();
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  // Replaces the file's contents with the bytes.
  void Fill(const std::uint8_t* data, std::size_t size);
  const std::string& Path() const { return path_; }

 private:
  int fd_;
  std::string path_;
};

/*
 * Backs a path with an anonymous memory file, reachable through /proc only while its descriptor
 * stays open.
 */
#include "memory_file.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

MemoryFile::MemoryFile() : fd_(::memfd_create("taviro-fuzz", 0)) {
  if (fd_ < 0) std::abort();
  path_ = "/proc/self/fd/" + std::to_string(fd_);
}

MemoryFile::~MemoryFile() { ::close(fd_); }

void MemoryFile::Fill(const std::uint8_t* data, std::size_t size) {
  // Emptied first, or a shorter input would keep the longer one's tail.
  if (::ftruncate(fd_, 0) != 0) std::abort();
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
    if (n <= 0) std::abort();
    done += static_cast<std::size_t>(n);
  }
}

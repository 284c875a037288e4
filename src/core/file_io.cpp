#include "core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

// No game or company file comes near this; anything larger is not ours.
constexpr off_t kLargestReadableFile = off_t{1} << 30;

std::string FileError(const std::string& what, const std::string& path, int err) {
  return what + " \"" + path + "\": " + std::strerror(err);
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// As many symbolic links as the system itself follows in one path.
constexpr int kMostLinkHops = 40;

// The file a path names once the symbolic links in its last part are
// followed, so that a save through a link replaces the file and keeps the
// link; a dangling link names the file it points to. False, with errno set,
// for a loop of links.
bool FollowLinks(const std::string& path, std::string& target) {
  target = path;
  for (int hops = 0; hops < kMostLinkHops; ++hops) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    std::string next(PATH_MAX, '\0');
    const ssize_t n = ::readlink(target.c_str(), next.data(), next.size());
    if (n < 0) return false;
    next.resize(static_cast<std::size_t>(n));
    target = !next.empty() && next.front() == '/' ? next : FolderOf(target) + "/" + next;
  }
  errno = ELOOP;
  return false;
}

}  // namespace

std::string ReadFileError(const std::string& path, const std::string& reason) {
  return "Cannot read file \"" + path + "\": " + reason;
}

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& data, std::string& error) {
  data.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = FileError("Cannot open file", path, errno);
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = ReadFileError(path, "not a regular file");
    ::close(fd);
    return false;
  }
  if (info.st_size > kLargestReadableFile) {
    error = ReadFileError(path, "the file is too large");
    ::close(fd);
    return false;
  }
  data.resize(static_cast<std::size_t>(info.st_size));
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::read(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = ReadFileError(path, std::strerror(errno));
      ::close(fd);
      data.clear();
      return false;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  data.resize(done);
  ::close(fd);
  return true;
}

bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& data,
                         std::string& error) {
  std::string target;
  if (!FollowLinks(path, target)) {
    error = FileError("Cannot write file", path, errno);
    return false;
  }
  std::string temp = FolderOf(target) + "/.taviro-XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    error = FileError("Cannot create file", path, errno);
    return false;
  }
  const auto fail = [&](const char* what) {
    error = FileError(what, path, errno);
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  };
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail("Cannot write file");
    done += static_cast<std::size_t>(n);
  }
  if (::fchmod(fd, 0644) != 0) return fail("Cannot write file");
  if (::fsync(fd) != 0) return fail("Cannot write file");
  if (::close(fd) != 0) {
    error = FileError("Cannot write file", path, errno);
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    error = FileError("Cannot write file", path, errno);
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

#include "core/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "core/shown_text.h"

namespace {

// No game or company file comes near this; anything larger is not ours.
constexpr off_t kLargestReadableFile = off_t{1} << 30;

// "<what> "<path>": <step><the system's reason>", the step naming what
// failed where it was not the file itself.
std::string FileError(const std::string& what, const std::string& path, int err, const std::string& step = {}) {
  return what + " \"" + path + "\": " + step + std::strerror(err);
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

// The name of a save's temporary file is this prefix and the writer's
// process id, in the target's folder: each writer has its own, and the next
// save of the same file finds those that writers left when they were killed.
// The target's name is cut where the whole name would grow too long.
std::string TempPrefix(const std::string& target) {
  constexpr std::size_t kLongestPid = 10;
  constexpr const char* kMark = ".taviro-";
  const std::size_t longestName = NAME_MAX - 1 - std::strlen(kMark) - kLongestPid;
  const auto slash = target.find_last_of('/');
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  return "." + name.substr(0, longestName) + kMark;
}

// The process id a temporary's name ends in, or 0 when it ends in anything
// else.
pid_t WriterOf(std::string_view suffix) {
  if (suffix.empty() || suffix.size() > 10) return 0;
  long long pid = 0;
  for (char c : suffix) {
    if (c < '0' || c > '9') return 0;
    pid = pid * 10 + (c - '0');
  }
  return pid > 0 && pid <= INT_MAX ? static_cast<pid_t>(pid) : 0;
}

// A writer is gone when no process has its id; this process's own temporary
// of the target is left from an earlier save, as saves never overlap in it.
bool WriterIsGone(pid_t pid) { return pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH); }

// Removes the temporaries of the target whose writers are gone; one that a
// running save still writes stays.
void RemoveStaleTemporaries(const std::string& folder, const std::string& prefix) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with(prefix)) continue;
    const pid_t writer = WriterOf(name.substr(prefix.size()));
    if (writer != 0 && WriterIsGone(writer)) ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

// The replaced file's owner and group where this process may give them; a
// file it may not give away keeps the writer's.
void KeepOwner(int fd, const struct stat& existing) {
  if (::fchown(fd, existing.st_uid, existing.st_gid) == 0) return;
  static_cast<void>(::fchown(fd, static_cast<uid_t>(-1), existing.st_gid));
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

bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& data, std::string& error) {
  if (path.find('\0') != std::string::npos) {
    error = "Cannot write file \"" + WithNulsShown(path) + "\": the file name holds a NUL byte";
    return false;
  }
  std::string target;
  if (!FollowLinks(path, target)) {
    error = FileError("Cannot write file", path, errno);
    return false;
  }
  struct stat existing {};
  const bool replacing = ::stat(target.c_str(), &existing) == 0;
  if (replacing && !S_ISREG(existing.st_mode)) {
    error = "Cannot write file \"" + path + "\": not a regular file";
    return false;
  }
  const std::string folder = FolderOf(target);
  const std::string prefix = TempPrefix(target);
  RemoveStaleTemporaries(folder, prefix);
  const std::string temp = folder + "/" + prefix + std::to_string(::getpid());
  // A new file gets the mode the umask leaves of 0666, as any new file does.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    // The target itself is not touched yet: what failed is its temporary.
    const int err = errno;
    error = FileError("Cannot write file", path, err, "cannot create a temporary file in \"" + folder + "\": ");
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
  if (replacing) {
    KeepOwner(fd, existing);
    if (::fchmod(fd, existing.st_mode & 07777) != 0) return fail("Cannot write file");
  }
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

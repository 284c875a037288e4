// What the atomic write keeps of the file it replaces, what it refuses, and
// the temporary files that killed writes leave behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "core/file_io.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

void Touch(const fs::path& path) { std::ofstream(path) << "partial"; }

// Sets the umask for the test and puts the old one back.
class Umask {
 public:
  explicit Umask(mode_t mask) : old_(::umask(mask)) {}
  ~Umask() { ::umask(old_); }

 private:
  mode_t old_;
};

// A replaced file keeps its permission bits, also through a symbolic link;
// a new file gets what the umask leaves of 0666.
TEST(AtomicWrite, KeepsTheReplacedFilesModeAndGivesANewFileTheUmasks) {
  const ScratchFolder folder("taviro_file_io_modes");
  const fs::path game = folder.Path() / "private.gam";
  std::string error;
  {
    const Umask mask(077);
    ASSERT_TRUE(WriteFileAtomically(game.string(), {1}, error)) << error;
  }
  EXPECT_EQ(ModeOf(game), 0600u);
  {
    const Umask mask(022);
    ASSERT_TRUE(WriteFileAtomically((folder.Path() / "new.gam").string(), {1}, error)) << error;
    EXPECT_EQ(ModeOf(folder.Path() / "new.gam"), 0644u);
    for (const mode_t mode : {0600u, 0640u, 0444u}) {
      fs::permissions(game, static_cast<fs::perms>(mode));
      ASSERT_TRUE(WriteFileAtomically(game.string(), {2, 3}, error)) << error;
      EXPECT_EQ(ModeOf(game), mode);
    }
    fs::permissions(game, static_cast<fs::perms>(0600));
    fs::create_symlink("private.gam", folder.Path() / "link.gam");
    ASSERT_TRUE(WriteFileAtomically((folder.Path() / "link.gam").string(), {4}, error)) << error;
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "link.gam"));
    EXPECT_EQ(ModeOf(game), 0600u);
    EXPECT_EQ(fs::file_size(game), 1u);
  }
}

// A replaced file keeps its owner and group where the process may give them
// (as the superuser may); a user's own save keeps its own.
TEST(AtomicWrite, KeepsTheReplacedFilesOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file away";
  const ScratchFolder folder("taviro_file_io_owner");
  const fs::path game = folder.Path() / "shared.gam";
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(game.string(), {1}, error)) << error;
  ASSERT_EQ(::chown(game.c_str(), 12345, 23456), 0);
  ASSERT_TRUE(WriteFileAtomically(game.string(), {1, 2}, error)) << error;
  struct stat info {};
  ASSERT_EQ(::stat(game.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 12345u);
  EXPECT_EQ(info.st_gid, 23456u);
}

// Something other than a regular file is refused and left as it was, also
// behind a symbolic link; so is a name with a NUL byte, which is not written
// up to the byte.
TEST(AtomicWrite, RefusesWhatIsNoRegularFileAndNamesWithANulByte) {
  const ScratchFolder folder("taviro_file_io_refusals");
  const fs::path fifo = folder.Path() / "pipe.gam";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(folder.Path() / "folder.gam");
  fs::create_symlink("pipe.gam", folder.Path() / "to-pipe.gam");
  std::string error;
  for (const char* name : {"pipe.gam", "folder.gam", "to-pipe.gam"}) {
    const std::string path = (folder.Path() / name).string();
    EXPECT_FALSE(WriteFileAtomically(path, {1}, error)) << name;
    EXPECT_EQ(error, "Cannot write file \"" + path + "\": not a regular file");
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_directory(folder.Path() / "folder.gam"));

  const std::string nul = folder.PathOf("nul") + std::string(1, '\0') + "tail.gam";
  EXPECT_FALSE(WriteFileAtomically(nul, {1}, error));
  EXPECT_EQ(error, "Cannot write file \"" + folder.PathOf("nul") + "\\0tail.gam\": the file name holds a NUL byte");
  EXPECT_FALSE(fs::exists(folder.Path() / "nul"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 3);
}

// A file in a folder where no file can be made, and a folder that is not
// there: the message names the temporary file that could not be created
// rather than the target, which is left as it was.
TEST(AtomicWrite, NamesTheTemporaryItCannotCreate) {
  const struct {
    const char* path;
    const char* error;
  } cases[] = {
      {"/proc/version",
       "Cannot write file \"/proc/version\": cannot create a temporary file in \"/proc\": No such file or directory"},
      {"/nonexistent-folder/game.gam",
       "Cannot write file \"/nonexistent-folder/game.gam\": cannot create a temporary file in "
       "\"/nonexistent-folder\": No such file or directory"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(c.path, {1}, error)) << c.path;
    EXPECT_EQ(error, c.error);
  }
}

// A process that has ended, and one still running.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

class RunningProcess {
 public:
  RunningProcess() : pid_(::fork()) {
    if (pid_ == 0) {
      ::pause();
      ::_exit(0);
    }
  }
  ~RunningProcess() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_;
};

// A save removes the temporaries of its file that killed writers left, and
// one this process left; one a running writer still fills stays, and so do
// those of other files and names that only look alike.
TEST(AtomicWrite, RemovesTheTemporariesOfKilledWritesOfTheSameFileOnly) {
  const ScratchFolder folder("taviro_file_io_stale");
  const fs::path& dir = folder.Path();
  const RunningProcess running;
  const std::string ended = std::to_string(EndedProcess());
  const std::string own = std::to_string(::getpid());
  for (const std::string& name : {".game.gam.taviro-" + ended, ".game.gam.taviro-" + own}) Touch(dir / name);
  const std::vector<std::string> staying = {".game.gam.taviro-" + std::to_string(running.Pid()),
                                            ".other.gam.taviro-" + ended, ".game.gam.taviro-12x", ".taviro-" + ended};
  for (const std::string& name : staying) Touch(dir / name);
  std::string error;
  ASSERT_TRUE(WriteFileAtomically((dir / "game.gam").string(), {1, 2}, error)) << error;
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir)) left.push_back(entry.path().filename().string());
  std::ranges::sort(left);
  std::vector<std::string> expected = staying;
  expected.push_back("game.gam");
  std::ranges::sort(expected);
  EXPECT_EQ(left, expected);
  EXPECT_EQ(fs::file_size(dir / "game.gam"), 2u);
}

// A target whose name is as long as a name may be still gets a temporary,
// with the name cut, and the save succeeds.
TEST(AtomicWrite, SavesUnderTheLongestName) {
  const ScratchFolder folder("taviro_file_io_long");
  const std::string name(NAME_MAX, 'g');
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(folder.PathOf(name), {1}, error)) << error;
  ASSERT_TRUE(WriteFileAtomically(folder.PathOf(name), {1, 2}, error)) << error;
  EXPECT_EQ(fs::file_size(folder.Path() / name), 2u);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

}  // namespace

#pragma once
// `taviro-tool serve` as a child process, talked to through two pipes the
// way a script plays it: one request line written, one answer line read.
// Every session runs in a process of its own, so nothing of one session
// (such as the count of trade record serials) reaches another.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

class ServeProcess {
 public:
  // Runs in `folder` when one is given, else in the test's own folder.
  explicit ServeProcess(const std::vector<std::string>& args, const std::string& folder = {}) {
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) std::abort();
    pid_ = fork();
    if (pid_ == 0) {
      dup2(toChild[0], STDIN_FILENO);
      dup2(fromChild[1], STDOUT_FILENO);
      for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(fd);
      if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(127);
      std::vector<std::string> words{TAVIRO_TOOL_PATH, "serve"};
      words.insert(words.end(), args.begin(), args.end());
      std::vector<char*> argv;
      for (std::string& word : words) argv.push_back(word.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    // A child that has ended must not end the test with SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
    requests_ = fdopen(toChild[1], "w");
    answers_ = fdopen(fromChild[0], "r");
  }
  ~ServeProcess() { Finish(); }
  ServeProcess(const ServeProcess&) = delete;
  ServeProcess& operator=(const ServeProcess&) = delete;

  // Writes one line (a newline is added) and reads the answer line without
  // its newline; empty when the process answered nothing.
  std::string Ask(const std::string& line) {
    std::fputs(line.c_str(), requests_);
    std::fputc('\n', requests_);
    std::fflush(requests_);
    return ReadLine();
  }

  // Closes the requests and waits for the exit status; -1 when it did not
  // exit normally.
  int Finish() {
    if (pid_ <= 0) return status_;
    std::fclose(requests_);
    std::fclose(answers_);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return status_;
  }

 private:
  std::string ReadLine() {
    std::string line;
    for (int c = std::fgetc(answers_); c != EOF && c != '\n'; c = std::fgetc(answers_)) line += static_cast<char>(c);
    return line;
  }

  pid_t pid_ = 0;
  int status_ = -1;
  std::FILE* requests_ = nullptr;
  std::FILE* answers_ = nullptr;
};

#pragma once
// The tone generator's queue of tunes: a tune asked for while another plays
// waits behind it, and behind every tune already waiting, so that each tune
// asked for is played, in the order asked.
#include <cstddef>
#include <deque>
#include <optional>

class TuneQueue {
 public:
  // Asks for a tune: true when nothing plays, and the tune starts now;
  // otherwise it waits its turn.
  bool Request(int tune);
  // The playing tune has ended: the next waiting tune, which plays now, or
  // nothing when none waits.
  std::optional<int> Next();
  // Nothing plays, nothing waits.
  void Clear();

  bool Playing() const { return playing_; }
  std::size_t Waiting() const { return waiting_.size(); }

 private:
  std::deque<int> waiting_;
  bool playing_ = false;
};

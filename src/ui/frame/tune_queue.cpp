/*
 * Tracks whether a tune plays and which ones wait; the playing tune is not itself in the waiting
 * list.
 */
#include "ui/frame/tune_queue.h"

bool TuneQueue::Request(int tune) {
  if (!playing_) {
    playing_ = true;
    return true;
  }
  waiting_.push_back(tune);
  return false;
}

std::optional<int> TuneQueue::Next() {
  if (waiting_.empty()) {
    playing_ = false;
    return std::nullopt;
  }
  // After requests for 1, 2 and 3, tune 1 plays and successive calls give 2, then 3, then nothing.
  const int tune = waiting_.front();
  waiting_.pop_front();
  return tune;
}

void TuneQueue::Clear() {
  waiting_.clear();
  playing_ = false;
}

#pragma once
// A fixed number of text lines read newest first, where a new line takes the
// place of the oldest: taking a line moves none of the others. Place 0 is the
// newest line, place size() - 1 the oldest.
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

class LineRing {
 public:
  // That many lines, each the given text.
  LineRing(std::size_t count, const std::string& line) : lines_(count, line) {}

  std::size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  std::string& operator[](std::size_t place) { return lines_[Index(place)]; }
  const std::string& operator[](std::size_t place) const { return lines_[Index(place)]; }

  // The line becomes the newest, in the oldest's place; nothing when the
  // ring holds no lines.
  void Push(const std::string& line) {
    if (lines_.empty()) return;
    newest_ = newest_ == 0 ? lines_.size() - 1 : newest_ - 1;
    lines_[newest_] = line;
  }

  // The lines newest first.
  std::vector<std::string> Lines() const { return {begin(), end()}; }

  friend bool operator==(const LineRing& a, const LineRing& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i]) return false;
    return true;
  }

  // The lines newest first, by place.
  template <class Ring, class Line>
  class Places {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string;
    using difference_type = std::ptrdiff_t;
    using pointer = Line*;
    using reference = Line&;

    Places() = default;
    Places(Ring* ring, std::size_t place) : ring_(ring), place_(place) {}
    Line& operator*() const { return (*ring_)[place_]; }
    Line* operator->() const { return &(*ring_)[place_]; }
    Places& operator++() {
      ++place_;
      return *this;
    }
    Places operator++(int) {
      Places before = *this;
      ++place_;
      return before;
    }
    friend bool operator==(const Places& a, const Places& b) { return a.place_ == b.place_; }

   private:
    Ring* ring_ = nullptr;
    std::size_t place_ = 0;
  };
  using iterator = Places<LineRing, std::string>;
  using const_iterator = Places<const LineRing, const std::string>;

  iterator begin() { return {this, 0}; }
  iterator end() { return {this, size()}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

 private:
  std::size_t Index(std::size_t place) const {
    const std::size_t index = newest_ + place;
    return index < lines_.size() ? index : index - lines_.size();
  }

  std::vector<std::string> lines_;
  // Where in lines_ the newest line stands.
  std::size_t newest_ = 0;
};

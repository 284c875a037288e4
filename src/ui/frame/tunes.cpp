/*
 * Keeps the tunes in a constant table and hands out views of it by number, counted from 1.
 */
#include "ui/frame/tunes.h"

#include <array>

namespace {
using Tune = std::array<TuneNote, 3>;
constexpr std::array<Tune, 6> kTunes{{
    {{{24, 16}, {34, 16}, {44, 16}}},  // resize
    {{{15, 16}, {25, 6}, {0, 16}}},    // OK
    {{{8, 8}, {10, 16}, {8, 8}}},      // cancel
    {{{34, 16}, {24, 16}, {14, 16}}},  // close
    {{{30, 16}, {5, 32}, {1, 32}}},    // mail
    {{{2, 16}, {4, 16}, {6, 16}}},     // move
}};
}  // namespace

std::span<const TuneNote> TuneNotes(int tune) {
  // An unknown number gives an empty span, which the player takes as nothing to play.
  if (tune < 1 || tune > static_cast<int>(kTunes.size())) return {};
  return kTunes[static_cast<std::size_t>(tune - 1)];
}

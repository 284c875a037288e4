#pragma once
// The geometry the research windows draw their charts by, in window pixels:
// rectangles, vertical value scales and labelled grid lines.
#include <functional>
#include <string>
#include <vector>

struct ChartRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool operator==(const ChartRect&) const = default;
};

struct ChartPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ChartPoint&) const = default;
};

// A vertical scale with `highest` at pixel `top` and `lowest` `height` pixels
// below it.
struct ChartScale {
  double highest = 0.0;
  double lowest = 0.0;
  // Value per pixel; 1.0 when the highest equals the lowest, so that a flat
  // history divides by nothing.
  double perPixel = 1.0;
  int top = 0;

  // The pixel row of a value, held within a million pixels of the top so
  // that a wild figure from a damaged file stays drawable.
  int Y(double value) const;
};

ChartScale MakeScale(double highest, double lowest, int top, int height);

struct GridLine {
  int y = 0;
  std::string label;
};

// `count` lines one every height/count pixels from the scale's top, each
// labelled with the value it stands for: the highest first, then downward in
// steps of (highest - lowest) / count.
std::vector<GridLine> GridLines(const ChartScale& scale, int height, int count,
                                const std::function<std::string(double)>& label);

// A price or level for a grid label: two decimals while the scale's highest
// value is below 100, one decimal otherwise.
std::string PriceGridLabel(double value, double highest);

// A share volume in a few characters: "950", "45K", "1.2M".
std::string VolumeGridLabel(double volume);

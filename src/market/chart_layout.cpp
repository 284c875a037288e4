/*
 * Maps chart values to pixel rows and formats grid labels. MakeScale fixes the value per pixel,
 * which Y divides by.
 */
#include "market/chart_layout.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"

namespace {
// How far from the scale's top a value may land, in pixels.
constexpr double kFarthestPixel = 1e6;
}  // namespace

int ChartScale::Y(double value) const {
  double offset = (highest - value) / perPixel;
  // Clamping lets NaN through and lround has no defined result for it, so such a value is drawn at
  // the top.
  if (std::isnan(offset)) offset = 0.0;
  return top + static_cast<int>(std::lround(std::clamp(offset, -kFarthestPixel, kFarthestPixel)));
}

ChartScale MakeScale(double highest, double lowest, int top, int height) {
  ChartScale scale;
  scale.highest = highest;
  scale.lowest = lowest;
  scale.top = top;
  // With 50 at the top, 40 at the bottom and 200 pixels, a pixel is 0.05, so 45 lands 100 pixels
  // down.
  const double perPixel = height > 0 ? (highest - lowest) / height : 0.0;
  scale.perPixel = std::isfinite(perPixel) && perPixel > 0.0 ? perPixel : 1.0;
  return scale;
}

std::vector<GridLine> GridLines(const ChartScale& scale, int height, int count,
                                const std::function<std::string(double)>& label) {
  std::vector<GridLine> lines;
  // The lowest value gets no line: 4 lines from 50 to 40 read 50, 47.5, 45 and 42.5.
  const double step = (scale.highest - scale.lowest) / count;
  for (int i = 0; i < count; ++i) {
    const int y = scale.top + static_cast<int>(std::lround(static_cast<double>(i) * height / count));
    lines.push_back({y, label(scale.highest - i * step)});
  }
  return lines;
}

std::string PriceGridLabel(double value, double highest) { return FixedText(value, highest < 100 ? 2 : 1); }

std::string VolumeGridLabel(double volume) {
  // Rounds to tenths of a million: 1,234,567 becomes 12, then 1.2M.
  if (volume >= 1e6) return FloatToText(std::round(volume / 1e5) / 10) + "M";
  if (volume >= 1e4) return FloatToText(std::round(volume / 1e3)) + "K";
  return FloatToText(std::round(volume));
}

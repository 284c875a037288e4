#pragma once
// The game's picture: a rising price chart over a trading floor, drawn in code
// so that it scales to any size.
#include <QPixmap>

// width and height in device-independent pixels; the picture holds
// devicePixelRatio times as many, so that it is sharp on a high-density screen.
QPixmap MarketPicture(int width, int height, qreal devicePixelRatio = 1.0);

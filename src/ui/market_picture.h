#pragma once
// The game's picture: a rising price chart over a trading floor, drawn in code
// so that it scales to any size.
#include <QPixmap>

QPixmap MarketPicture(int width, int height);

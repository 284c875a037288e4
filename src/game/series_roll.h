#pragma once
// Option records follow their contract through the monthly roll: when the
// far month moves into the near places, every record on a far series takes
// the number its contract has from then on.
#include <vector>

class GameState;
class OptnSeriesCntrC;

// Renumbers series 5 to 8 as 1 to 4 in every option record (orders,
// positions and finished records alike) whose series lie in one of the
// rolled containers. A record's container is the one its daily step uses.
void FollowRolledSeries(GameState& state, const std::vector<const OptnSeriesCntrC*>& rolled);

#pragma once
// Room in the trade list for a new order. A saved game holds a limited
// number of trade records, and the day step appends records by itself (the
// shares taken up at an exercise or assignment, shares bought to cover a
// delivery), so an order is refused once it would leave no room for those:
// a game that plays can always be saved.
#include <string>

class GameState;

// Why the trade list takes no new order of this kind (an option order or a
// stock order); empty when it does.
std::string NewOrderRoomProblem(const GameState& state, bool isOption);

#pragma once
// New game: a company file read into the session's game and the market set
// up from it.
#include <string>

class GameSession;

// The engine side of the New game command, run once the game has been
// replaced and the player has picked a file: reads the companies into the
// session's game, runs the three set-up passes, moves the game date on to a
// trading day and shows it. On any failure the error is shown, and the game
// stays without companies, i.e. no game is open. A game still open is
// replaced first.
bool NewGame(GameSession& session, const std::string& path);

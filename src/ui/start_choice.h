#pragma once
// What the player picks in the start window.
enum class StartChoice { NewGame, OpenGame, Cancel };

/*
 * Creates a closed TonePlayer without a parent, which the caller owns.
 */
#include "ui/frame/tone_player_module.h"

#include "ui/frame/tone_player.h"

TuneOutput* TonePlayerModule::CreateTuneOutput() { return new TonePlayer; }

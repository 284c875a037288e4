#pragma once
// What every child window needs from the main window: help, tunes, the
// game's effect switches, the random colours of the closing wipe, messages,
// and the windows of other areas that a window opens.
#include <QString>
#include <cstdint>

class CompanyC;

class WindowServices {
 public:
  virtual ~WindowServices() = default;

  virtual void ShowHelp(int context) = 0;
  // Plays the tune whether or not sounds are on.
  virtual void PlayTune(int tune) = 0;
  void PlayTuneIfSoundsOn(int tune) {
    if (SoundEffectsOn()) PlayTune(tune);
  }
  virtual void Beep() = 0;
  virtual bool SoundEffectsOn() const = 0;
  virtual bool VisualEffectsOn() const = 0;
  // A uniform fraction 0 <= f < 1 from the game's random numbers.
  virtual double RandomFraction() = 0;
  // A Yes/No question; true for Yes.
  virtual bool Confirm(const QString& question) = 0;
  // An information message with an OK button.
  virtual void ShowInformation(const QString& text) = 0;

  // The company's corporate statement window; only brought to the front
  // when it is open already.
  virtual void OpenCorporateStatement(CompanyC& company) = 0;
  // The composite-index window; only brought to the front when it is open.
  virtual void OpenCompositeIndexWindow() = 0;

  // The closing-out (exercise false) or exercise window for the option
  // position with this trade record serial.
  virtual void OpenClosingWindow(std::uint64_t recordSerial, bool exercise) = 0;
  // A new buy window for the company.
  virtual void OpenBuyStockWindow(CompanyC& company) = 0;
  // The sell window on the stock position with this serial.
  virtual void OpenSellStockWindow(std::uint64_t recordSerial) = 0;
};

/*
 * Records what a child window asks of its surroundings, so a test can check the requests without a
 * main window. Requests are appended to lists or counted, and no window is opened or sound played.
 * Questions are answered from plain fields that a test may set beforehand.
 */
#pragma once
// Window services for testing child windows on their own.
#include <utility>
#include <vector>

#include "ui/frame/window_services.h"

class FakeServices : public WindowServices {
 public:
  void ShowHelp(int context) override { helpContexts.push_back(context); }
  void PlayTune(int tune) override { tunes.push_back(tune); }
  void Beep() override { ++beeps; }
  bool SoundEffectsOn() const override { return sound; }
  bool VisualEffectsOn() const override { return visual; }
  // The fixed 0.5 makes every run alike, while the counter shows how often chance was consulted.
  double RandomFraction() override {
    ++randomDraws;
    return 0.5;
  }
  bool Confirm(const QString& question) override {
    ++questions;
    lastQuestion = question;
    return answer;
  }
  void ShowInformation(const QString& text) override { informations.push_back(text); }
  void OpenCorporateStatement(CompanyC& company) override { statements.push_back(&company); }
  void OpenCompositeIndexWindow() override { ++indexWindows; }
  void OpenClosingWindow(std::uint64_t recordSerial, bool exercise) override {
    closingWindows.push_back({recordSerial, exercise});
  }

  void OpenBuyStockWindow(CompanyC& company) override { boughtCompanies.push_back(&company); }
  void OpenSellStockWindow(std::uint64_t recordSerial) override { soldSerials.push_back(recordSerial); }

  bool sound = true;
  bool visual = true;
  // Confirm answers no unless a test sets this.
  bool answer = false;
  std::vector<int> helpContexts;
  std::vector<int> tunes;
  int beeps = 0;
  int randomDraws = 0;
  int questions = 0;
  QString lastQuestion;
  std::vector<QString> informations;
  // The company pointers are borrowed and must not outlive the test's market.
  std::vector<CompanyC*> statements;
  int indexWindows = 0;
  std::vector<std::pair<std::uint64_t, bool>> closingWindows;
  std::vector<CompanyC*> boughtCompanies;
  std::vector<std::uint64_t> soldSerials;
};

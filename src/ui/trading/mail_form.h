#pragma once
// A confirmation mail: a closed envelope with a stamp and a postmark that
// opens into the broker's letter when double-clicked. Every text is fixed at
// creation; the mail changes nothing in the game.
#include <QLabel>
#include <array>
#include <functional>

#include "game/confirmation_mail.h"
#include "ui/frame/child_form.h"

struct GameContext;
class HostInterface;

inline const QString kUnopenedMailCaption = QStringLiteral("Unopened Confirmation Mail");
inline const QString kOpenedMailCaption = QStringLiteral("Opened Confirmation Mail");

class TMailForm : public TChildForm {
  Q_OBJECT
 public:
  TMailForm(WindowServices& services, HostInterface& host, GameContext& context, ConfirmationMail mail);
  static QSize ClientSize();
  // Where the stamp sits; the postmark crosses its left side.
  static QRect StampRect();

  bool IsOpened() const { return opened_; }
  QLabel* Label(int number) const { return labels_[static_cast<std::size_t>(number - 1)]; }
  QColor Background() const;
  // Opens the letter, as a double-click on the envelope does.
  void OpenLetter();

 protected:
  void OnAttached() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Activated();
  // First activation: behind the other windows, then off to a random place.
  void Wander();
  void SetBackground(const QColor& colour);

  HostInterface& host_;
  GameContext& context_;
  ConfirmationMail mail_;
  // Label1 to Label11.
  std::array<QLabel*, 11> labels_{};
  bool firstActivation_ = true;
  bool opened_ = false;
  bool moveSound_ = false;
};

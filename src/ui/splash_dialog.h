#pragma once
// The look the start window and the About box share: the picture, the title,
// the version, and a saying written wherever the player clicks the surface.
#include <QDialog>
#include <QList>
#include <QPoint>
#include <QSize>

class QVBoxLayout;

// The picture's size in the start window and the About box.
inline constexpr QSize kSplashPictureSize(96, 96);

class TSplashDialog : public QDialog {
  Q_OBJECT
 public:
  TSplashDialog(QWidget* parent, const QString& caption, const QString& saying);

  const QList<QPoint>& ClickedPoints() const { return clicks_; }

 protected:
  // Below the title and version; subclasses add their controls here.
  QVBoxLayout* Body() const { return body_; }

  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QString saying_;
  QList<QPoint> clicks_;
  QVBoxLayout* body_;
};

#pragma once
// A grid's cells drawn as the style draws them, with each text laid out once:
// the style lays a cell's text out afresh, three times over, every time the
// cell is painted, which is most of a grid's paint. The texts come back on
// every paint and refresh and in every window opened again, so each one's
// layout is kept for all grids and drawn where the style would draw it. A cell the style would draw otherwise (a text
// that does not fit, an icon, a check box, wrapped text) is left to the style.
#include <QFont>
#include <QHash>
#include <QHashFunctions>
#include <QPointF>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <memory>

class LaidTextDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  // A text laid out in a cell of one size, and where in the cell it is drawn.
  struct LaidText {
    QFont font;
    std::shared_ptr<const QTextLayout> layout;  // none: the style draws this text
    QPointF offset;
  };
  struct Key {
    QString text;
    int width;
    int height;
    int alignment;
    bool operator==(const Key&) const = default;
    friend size_t qHash(const Key& key, size_t seed) {
      return qHashMulti(seed, key.text, key.width, key.height, key.alignment);
    }
  };

  static const LaidText& Laid(const QStyleOptionViewItem& option);
};

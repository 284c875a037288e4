#include "ui/frame/laid_text_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {
// Prices move every day: the kept layouts start again before they grow many.
constexpr qsizetype kMostLaidTexts = 4096;

QStyle* StyleOf(const QStyleOptionViewItem& option) {
  return option.widget ? option.widget->style() : QApplication::style();
}

// The cell's room for its text, as the style gives it: the whole cell, less
// the focus frame's margin at either side.
QRect TextRoom(const QStyleOptionViewItem& option) {
  const int margin = StyleOf(option)->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
  return option.rect.adjusted(margin, 0, -margin, 0);
}

// Only the plain cell, one line of text that fits and nothing beside it, is
// drawn here; the style draws every other cell itself, and the cell with the
// focus, whose frame it draws over the text.
bool IsPlainCell(const QStyleOptionViewItem& option) {
  constexpr QStyleOptionViewItem::ViewItemFeatures kBesideText =
      QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
  return !(option.features & kBesideText) && option.showDecorationSelected &&
         option.decorationPosition == QStyleOptionViewItem::Left && option.direction == Qt::LeftToRight &&
         option.state & QStyle::State_Enabled && !(option.state & QStyle::State_HasFocus) && !option.text.isEmpty();
}
}  // namespace

void LaidTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  const LaidText* laid = IsPlainCell(cell) ? &Laid(cell) : nullptr;
  if (!laid || !laid->layout) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  // The style draws the cell without its text, then the text goes where it
  // would have put it, in its colours and within the cell.
  const QPalette::ColorGroup group = cell.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
  const QColor colour =
      cell.palette.color(group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
  const QPoint at = cell.rect.topLeft();
  cell.text.clear();
  StyleOf(cell)->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
  painter->save();
  painter->setClipRect(cell.rect, painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  painter->setPen(colour);
  laid->layout->draw(painter, at + laid->offset);
  painter->restore();
}

const LaidTextDelegate::LaidText& LaidTextDelegate::Laid(const QStyleOptionViewItem& option) {
  static QHash<Key, LaidText> kept;
  const QRect room = TextRoom(option);
  const Key key{option.text, room.width(), room.height(), static_cast<int>(option.displayAlignment)};
  const auto known = kept.constFind(key);
  if (known != kept.constEnd() && known->font == option.font) return *known;
  if (kept.size() >= kMostLaidTexts) kept.clear();

  LaidText laid;
  laid.font = option.font;
  QTextOption textOption;
  textOption.setWrapMode(QTextOption::ManualWrap);
  textOption.setTextDirection(option.direction);
  textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
  auto layout = std::make_shared<QTextLayout>(option.text, option.font);
  layout->setTextOption(textOption);
  // The shaped glyphs are kept too, or every draw would shape the text again.
  layout->setCacheEnabled(true);
  layout->beginLayout();
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    line.setLineWidth(room.width());
    line.setPosition(QPointF(0, 0));
  }
  layout->endLayout();
  if (layout->lineCount() == 1 && layout->lineAt(0).naturalTextWidth() <= room.width()) {
    // Across the room the line aligns itself; down it, the text as a whole
    // goes where the alignment says.
    const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, option.displayAlignment,
                                             layout->boundingRect().size().toSize(), room);
    laid.offset = QPointF(room.x(), placed.top()) - QPointF(option.rect.topLeft());
    laid.layout = std::move(layout);
  }
  return *kept.emplace(key, std::move(laid));
}

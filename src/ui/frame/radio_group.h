#pragma once
// A titled group of radio buttons laid out in columns, filled column by
// column; at most one item is selected, and it may be none. The group is one
// Tab stop: Tab reaches its selected item (the first when none is), and the
// arrow keys move round it in the items' order, choosing as they go.
#include <QGroupBox>
#include <QStringList>
#include <array>
#include <cstddef>

class QButtonGroup;
class QRadioButton;

class TRadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  TRadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent = nullptr);

  // The selected item, or -1 when none is.
  int ItemIndex() const;
  // Selects the item; -1 (or any index outside the items) selects none.
  void SetItemIndex(int index);
  QRadioButton* Item(int index) const;
  int Count() const;

 signals:
  // The player clicked the item.
  void Clicked(int index);

 private:
  // Only the selected item (or the first) takes the focus by Tab; the
  // others take it by a click or an arrow key.
  void PlaceTabStop();
  // An arrow key on the item: the previous (step -1) or next item, round
  // the group, takes the focus and is chosen.
  void Step(int from, int step);

  QButtonGroup* buttons_;
};

// Radio groups whose items stand for settings, listed in the items' order.

// Selects the item of the setting; none when no item stands for it.
template <typename T, std::size_t N>
void SelectSetting(TRadioGroup* group, const std::array<T, N>& settings, T setting) {
  int index = -1;
  for (std::size_t i = 0; i < N; ++i) {
    if (settings[i] == setting) index = static_cast<int>(i);
  }
  group->SetItemIndex(index);
}

// The setting of the selected item; a group with none selected leaves the
// setting as it is.
template <typename T, std::size_t N>
void StoreSelected(const TRadioGroup* group, const std::array<T, N>& settings, T& setting) {
  const int index = group->ItemIndex();
  if (index >= 0 && index < static_cast<int>(N)) setting = settings[static_cast<std::size_t>(index)];
}

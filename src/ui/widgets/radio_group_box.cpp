// Radio groups with an item index.
#include "ui/widgets/radio_group_box.hpp"

#include <QStyle>

#include "ui/widgets/form_widgets.hpp"

namespace wex::ui {

// Each button's id in the group is its item index, so checkedId() is the item index directly.
RadioGroupBox::RadioGroupBox(const QString& objectName, const QString& caption, const QStringList& items,
                             QWidget* parent, int columns)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)), grid_(new QGridLayout(this)) {
  setObjectName(objectName);
  grid_->setVerticalSpacing(4);
  grid_->setContentsMargins(9, 6, 9, 6);
  // A column count below 1 is treated as 1.
  columns = columns < 1 ? 1 : columns;
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], this);
    b->setObjectName(objectName + QLatin1Char('_') + QString::number(i));
    buttons_->addButton(b, i);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(b);
    row->addStretch(1);
    // Items fill row by row. With 2 columns, item 3 goes to row 1, column 1.
    grid_->addLayout(row, i / columns, i % columns);
    rows_.append(row);
  }
  // idClicked comes only from a user's click, so setItemIndex, which checks buttons through
  // setChecked, emits nothing.
  connect(buttons_, &QButtonGroup::idClicked, this, &RadioGroupBox::itemClicked);
}

void RadioGroupBox::setItemIndex(int index) { CheckButton(buttons_, index); }

QRadioButton* RadioGroupBox::button(int index) const {
  return qobject_cast<QRadioButton*>(buttons_->button(index));
}

void RadioGroupBox::addBeside(int index, QWidget* widget) {
  if (index < 0 || index >= rows_.size()) return;
  QHBoxLayout* row = rows_[index];
  // The last entry of a row is its stretch, so new widgets go just before it. They stay
  // left-aligned, in the order added.
  row->insertWidget(row->count() - 1, widget);
}

void RadioGroupBox::addBelow(QWidget* widget) {
  auto* row = new QHBoxLayout;
  // Indented by the width of a radio button's indicator and its gap.
  row->addSpacing(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                  style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing));
  row->addWidget(widget);
  row->addStretch(1);
  // The new line starts below every row used so far and spans all the columns.
  grid_->addLayout(row, grid_->rowCount(), 0, 1, grid_->columnCount());
}

}  // namespace wex::ui

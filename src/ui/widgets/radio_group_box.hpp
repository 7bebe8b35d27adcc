// A captioned group of radio buttons with one item index, as the forms' radio groups store it.
#pragma once

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QStringList>

namespace wex::ui {

class RadioGroupBox : public QGroupBox {
  Q_OBJECT
 public:
  // The items top to bottom (row by row in columns columns); objectName names the group, its buttons are
  // named objectName + "_" + index.
  RadioGroupBox(const QString& objectName, const QString& caption, const QStringList& items,
                QWidget* parent = nullptr, int columns = 1);

  // The chosen item, -1 when none is.
  int itemIndex() const { return buttons_->checkedId(); }
  // Chooses the item; -1 (or an index beyond the items) clears the choice. Emits nothing.
  void setItemIndex(int index);
  QRadioButton* button(int index) const;
  int count() const { return static_cast<int>(buttons_->buttons().size()); }

  // Puts widgets to the right of an item's button, on its line (a number edit, a unit).
  void addBeside(int index, QWidget* widget);
  // Puts a widget on a line of its own below the items, indented under their captions.
  void addBelow(QWidget* widget);

 signals:
  // The user chose an item.
  void itemClicked(int index);

 private:
  QButtonGroup* buttons_;
  QGridLayout* grid_;
  QList<QHBoxLayout*> rows_;  // one per item: the button, what stands beside it, then free space
};

}  // namespace wex::ui

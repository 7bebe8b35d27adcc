// The Qt edge: field texts in widgets, and edits that take only what a field can hold.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "core/platform/cp1252.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/widgets/cp1252_validator.hpp"

namespace wex::ui {
namespace {

TEST(qt_text, field_texts_show_as_unicode_and_come_back_unchanged) {
  const std::string field = "Schützengilde Königsschießen € ¹²"_w;
  EXPECT_EQ(ToQt(field), QString::fromUtf8("Schützengilde Königsschießen € ¹²"));
  EXPECT_EQ(FromQtExact(ToQt(field)), field);
  EXPECT_FALSE(FromQtExact(QString::fromUtf8("Łódź")).has_value());
}

TEST(qt_text, an_edit_refuses_what_the_code_page_lacks_and_what_the_field_cannot_hold) {
  QLineEdit edit;
  LimitToField(&edit, 6);  // five characters and the NUL
  // Typed one character at a time, as a keyboard delivers them.
  for (const QChar c : QString::fromUtf8("Łäöü€xyz")) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&edit, &press);
  }
  EXPECT_EQ(edit.text(), QString::fromUtf8("äöü€x"));
}

TEST(qt_text, qt_s_own_dialogs_speak_german) {
  QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "Abbrechen");
}

}  // namespace
}  // namespace wex::ui

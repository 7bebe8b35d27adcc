// An edit's validator for texts stored in Windows-1252 fields: only characters the code page holds, and no
// more of them than the field takes.
#pragma once

#include <QValidator>

class QLineEdit;

namespace wex::ui {

class Cp1252Validator : public QValidator {
  Q_OBJECT
 public:
  // maxCharacters: the field's width minus its terminating NUL; 0 for no limit.
  explicit Cp1252Validator(int maxCharacters, QObject* parent = nullptr);
  State validate(QString& input, int& pos) const override;

 private:
  int maxCharacters_;
};

// Limits the edit to the code page and to a field of fieldWidth bytes (NUL included).
void LimitToField(QLineEdit* edit, int fieldWidth);

}  // namespace wex::ui

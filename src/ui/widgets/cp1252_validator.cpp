// Edits that accept only what a Windows-1252 field can hold.
#include "ui/widgets/cp1252_validator.hpp"

#include <QLineEdit>

#include "ui/platform/qt_text.hpp"

namespace wex::ui {

Cp1252Validator::Cp1252Validator(int maxCharacters, QObject* parent)
    : QValidator(parent), maxCharacters_(maxCharacters) {}

QValidator::State Cp1252Validator::validate(QString& input, int& /*pos*/) const {
  // FromQtExact yields nothing when a character lies outside the code page, and then the whole
  // input is Invalid.
  const auto text = FromQtExact(input);
  if (!text) return Invalid;
  // The length is counted in converted characters, and validate never answers Intermediate.
  if (maxCharacters_ > 0 && text->size() > static_cast<std::size_t>(maxCharacters_)) return Invalid;
  return Acceptable;
}

void LimitToField(QLineEdit* edit, int fieldWidth) {
  // A field of 21 bytes takes 20 characters plus its NUL. A width of 1 or less gives 0, which
  // means no limit.
  const int characters = fieldWidth > 1 ? fieldWidth - 1 : 0;
  edit->setValidator(new Cp1252Validator(characters, edit));
  if (characters > 0) edit->setMaxLength(characters);
}

}  // namespace wex::ui

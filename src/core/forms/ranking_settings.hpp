// What the ranking settings dialogs share: the target whose settings they edit and the rows of their
// additional-field combo box.
#pragma once

#include <string>
#include <vector>

#include "core/actionlist/listdat.hpp"
#include "core/competition/fixed_text.hpp"
#include "core/competition/model.hpp"

namespace wex::forms {

// The target whose per-target settings a dialog edits: the governing target, target 0 while none is selected.
inline int SettingsTarget(const _listdat& entry) {
  const int t = GoverningTarget(entry);
  return t < 0 ? 0 : t;
}

// The rows of ComboBox1: the additional fields that have a name, field 1 before field 2. Each row stands for
// the field whose name it shows, so with only the second field named its one row edits the second field.
struct AdditionalFieldRows {
  std::vector<std::string> names;
  std::vector<int> fields;  // the field (0 or 1) of each row

  explicit AdditionalFieldRows(const _wettbewerbskonfig& config) {
    for (int f = 0; f < 2; ++f) {
      if (FieldText(config.zusatzfeld[f]).empty()) continue;
      names.emplace_back(FieldText(config.zusatzfeld[f]));
      fields.push_back(f);
    }
  }

  bool empty() const { return fields.empty(); }
  // The field of the row, or otherwise where there is no such row (-1: none selected).
  int FieldOf(int row, int otherwise) const {
    return row >= 0 && row < static_cast<int>(fields.size()) ? fields[static_cast<std::size_t>(row)]
                                                             : otherwise;
  }
};

}  // namespace wex::forms

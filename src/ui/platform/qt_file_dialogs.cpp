// File dialogs whose answers are field texts.
#include "ui/platform/qt_file_dialogs.hpp"

#include <QFileDialog>
#include <QStringList>

#include "core/platform/paths.hpp"
#include "ui/platform/qt_text.hpp"

namespace wex::ui {
namespace {

// An empty field stays an empty QString without going through PathFromField; any other field
// becomes a filesystem path, whose UTF-8 bytes build the QString.
QString ToQtPath(const std::string& field) {
  if (field.empty()) return {};
  const auto u8 = platform::PathFromField(field).u8string();
  return QString::fromUtf8(reinterpret_cast<const char*>(u8.data()), static_cast<qsizetype>(u8.size()));
}

// The path is built from a u8string, so the UTF-8 bytes of a non-ASCII name are not read in the
// narrow native encoding.
std::filesystem::path FromQtPath(const QString& path) {
  const QByteArray utf8 = path.toUtf8();
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace

// When FieldFromPath cannot hold the path, the user sees PathRefusedMessage and the caller gets
// nothing, just as after a cancel.
std::optional<std::string> QtFileDialogs::Accept(const QString& chosen) {
  const auto path = FromQtPath(chosen);
  if (auto field = platform::FieldFromPath(path)) return field;
  platform::ShowError(ui_, platform::PathRefusedMessage(path));
  return std::nullopt;
}

std::optional<platform::FileChoice> QtFileDialogs::Run(const platform::FileDialogRequest& request,
                                                       bool save) {
  QFileDialog dialog(parent_, ToQt(request.title));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  QStringList filters;
  for (const auto& f : request.filters) {
    // A description that already names its pattern ("CascadingStyleSheed(*.css)") is shown as it is.
    const QString description = ToQt(f.description);
    // Qt reads a filter's patterns from the parentheses, so each entry must end in "(pattern)":
    // description "Text" with pattern "*.txt" gives "Text (*.txt)".
    const QString pattern = "(" + ToQt(f.pattern) + ")";
    filters << (description.endsWith(pattern) ? description : description + " " + pattern);
  }
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // filterIndex counts from 1; anything outside 1..count selects the first filter, so
    // filterIndex 3 with two filters shows filters[0].
    const int index =
        request.filterIndex >= 1 && request.filterIndex <= filters.size() ? request.filterIndex : 1;
    dialog.selectNameFilter(filters[index - 1]);
  }
  if (!request.initialDirectory.empty()) dialog.setDirectory(ToQtPath(request.initialDirectory));
  if (!request.fileName.empty()) dialog.selectFile(ToQtPath(request.fileName));
  if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(ToQt(request.defaultExtension));
  // A cancelled dialog, or one that returns no file, ends without a choice.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  auto path = Accept(dialog.selectedFiles().first());
  if (!path) return std::nullopt;
  // indexOf gives -1 when the chosen filter is not in the list, for instance when there are no
  // filters; that 0 is reported as filter 1, keeping the answer 1-based like filterIndex.
  const int chosenFilter = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return platform::FileChoice{*path, chosenFilter > 0 ? chosenFilter : 1};
}

std::optional<platform::FileChoice> QtFileDialogs::OpenFile(const platform::FileDialogRequest& request) {
  return Run(request, false);
}

std::optional<platform::FileChoice> QtFileDialogs::SaveFile(const platform::FileDialogRequest& request) {
  return Run(request, true);
}

std::optional<std::string> QtFileDialogs::BrowseFolder(const std::string& caption,
                                                       const std::string& initialFolder) {
  const QString chosen = QFileDialog::getExistingDirectory(parent_, ToQt(caption), ToQtPath(initialFolder));
  if (chosen.isEmpty()) return std::nullopt;
  QString folder = chosen;
  while (folder.size() > 1 && (folder.endsWith('/') || folder.endsWith('\\'))) folder.chop(1);
  return Accept(folder);
}

}  // namespace wex::ui

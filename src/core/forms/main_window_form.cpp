// The main window's rules.
#include "core/forms/main_window_form.hpp"

#include <algorithm>

#include "core/actionlist/action_list_file.hpp"
#include "core/actionlist/configuration.hpp"
#include "core/competition/fixed_text.hpp"
#include "core/competition/legacy_files.hpp"
#include "core/format.hpp"
#include "core/output/generation.hpp"
#include "core/platform/files.hpp"
#include "core/print/printout.hpp"

namespace wex::forms {

namespace {

// The entry count as an int, for comparisons with the view's signed row indices.
int EntryCount(const Context& ctx) { return static_cast<int>(ctx.actions.entries.size()); }

platform::FileFilter ActionListFilter() { return {"Aktionsliste WexPlakard", "*.plk"}; }

}  // namespace

// cycle_ gets the same context and view; this form reaches the timer and the uploads only through
// cycle_.
MainWindowForm::MainWindowForm(Context& ctx, const StartState& start, MainWindowView& view,
                               platform::Timer& timer, UploadRunner& uploads, MainWindowSeams seams)
    : ctx_(ctx), start_(start), view_(view), seams_(seams), cycle_(ctx, view, timer, uploads) {}

void MainWindowForm::FormShow() {
  const platform::LocalTime now = ctx_.clock.Now();
  // Day, month and hour are not zero-padded: day 5, month 3, hour 9, minute 5 and second 7 give
  // "5.3." then the year, then ",  9:05:07" with a space-padded hour.
  ctx_.intdat.startzeit =
      Sprintf("%d.%d.%4d, %2d:%02d:%02d", now.day, now.month, now.year, now.hour, now.minute, now.second);
  ctx_.actions.current = 0;

  cycle_.ShowPaths();
  // The test runs before ShowCaption, which reads the validity it stores.
  TestCompetition();
  ShowCaption();

  const auto& config = ctx_.competition.config;
  view_.SetTitleLines(Sprintf(
      "%s\n%s\n%s\n%s", FieldString(config.veranstalter).c_str(), FieldString(config.wettbewerb1).c_str(),
      FieldString(config.wettbewerb2).c_str(), FieldString(config.wettbewerb3).c_str()));
  RebuildListView();
  cycle_.RestoreTimer();
  ShowGenerateTexts();
  view_.SelectRow(ctx_.actions.current);
  // Shows the generation counter less one.
  view_.SetStatusText(StatusPanel::SourceRuns, Sprintf("Gen: %d", ctx_.intdat.generierungszaehler - 1));
  ShowUploadStatus();
}

void MainWindowForm::RebuildListView() {
  std::vector<ListViewRow> rows;
  rows.reserve(ctx_.actions.entries.size());
  // Each row shows both texts joined by a space, the file name and the entry's mark.
  for (const auto& entry : ctx_.actions.entries)
    rows.push_back({Sprintf("%s %s", FieldString(entry.text1).c_str(), FieldString(entry.text2).c_str()),
                    FieldString(entry.dateiname), IsMarked(entry)});
  // List commands are enabled only when rows exist; after every rebuild the current row is
  // reselected and the move commands are recomputed.
  view_.EnableListCommands(!rows.empty());
  view_.ShowRows(rows);
  view_.SelectRow(ctx_.actions.current);
  SelectionChanged();
}

void MainWindowForm::TakeOverMarks() {
  const std::vector<bool> checks = view_.RowChecks();
  auto& entries = ctx_.actions.entries;
  // Copies only as many marks as both the view and the list have; generation is forced each time,
  // even when no mark changed.
  for (std::size_t i = 0; i < checks.size() && i < entries.size(); ++i) SetMarked(entries[i], checks[i]);
  cycle_.ForceGeneration();
}

void MainWindowForm::ListClicked() { TakeOverMarks(); }

void MainWindowForm::ListDoubleClicked() {
  TakeOverMarks();
  EditEntry();
}

void MainWindowForm::SelectionChanged() {
  const int row = view_.SelectedRow();
  const int last = EntryCount(ctx_) - 1;
  // No selection, or a row beyond the list, disables both move commands.
  if (row < 0 || row > last) {
    view_.EnableMoveCommands(false, false);
    return;
  }
  // The first row always offers "down", even when it is the only one; the command then does nothing.
  view_.EnableMoveCommands(row != 0, row == 0 || row != last);
}

bool MainWindowForm::TestCompetition() {
  // The result is kept in competitionValid_ for ShowCaption and is also returned.
  competitionValid_ = TestCompetitionConfig(
      ctx_.competition, platform::JoinPath(FieldText(ctx_.cnf.datenpfad), "WEXCONFG.WID"));
  return competitionValid_;
}

void MainWindowForm::ShowCaption() { view_.SetCaption(WindowCaption(ctx_, competitionValid_)); }

bool MainWindowForm::OpenEntryDialog(bool newEntry) {
  // The timer is paused around the modal dialog and restored to its earlier state, also when an
  // invalid competition configuration keeps the dialog from opening.
  const bool timerWasRunning = cycle_.SuspendTimer();
  bool confirmed = false;
  if (TestCompetition())
    confirmed = seams_.dialogs.EditListEntry(newEntry);
  else
    platform::ShowError(ctx_.ui, kMissingCompetitionConfig);
  cycle_.ResumeTimer(timerWasRunning);
  return confirmed;
}

void MainWindowForm::AfterEntryDialog(bool confirmed) {
  // The list is rebuilt and generation forced even after Cancel; only OK writes the working action
  // list.
  RebuildListView();
  ShowCaption();
  cycle_.ForceGeneration();
  if (confirmed) WriteWorkingActionList();
}

void MainWindowForm::NewEntry() { AfterEntryDialog(OpenEntryDialog(true)); }

void MainWindowForm::EditEntry() {
  const int row = view_.SelectedRow();
  // Without a valid selected row nothing opens; otherwise that row becomes the entry that is
  // edited.
  if (row < 0 || row >= EntryCount(ctx_)) return;
  ctx_.actions.current = row;
  AfterEntryDialog(OpenEntryDialog(false));
}

void MainWindowForm::RemoveEntry() {
  const int row = view_.SelectedRow();
  if (!wex::RemoveEntry(ctx_.actions, row)) return;
  // Current stays at the removed row's position, clamped to the new end: removing row 4 of 5 makes
  // current 3, and emptying the list makes it 0.
  ctx_.actions.current = std::max(0, std::min(row, EntryCount(ctx_) - 1));
  RebuildListView();
  cycle_.ForceGeneration();
  WriteWorkingActionList();
}

void MainWindowForm::MoveUp() {
  const int row = view_.SelectedRow();
  // Exchanges the entry above with the selected one, and current follows the moved entry. Unlike
  // removal, moving writes no working file.
  if (row < 1 || !ExchangeWithNext(ctx_.actions, row - 1)) return;
  ctx_.actions.current = row - 1;
  RebuildListView();
  cycle_.ForceGeneration();
}

void MainWindowForm::MoveDown() {
  const int row = view_.SelectedRow();
  if (row < 0 || !ExchangeWithNext(ctx_.actions, row)) return;
  // Works as MoveUp does, with the pair starting at the selected row; current moves to row + 1.
  ctx_.actions.current = row + 1;
  RebuildListView();
  cycle_.ForceGeneration();
}

void MainWindowForm::NewActionList() {
  if (!wex::NewActionList(ctx_.actions, ctx_.ui)) return;
  ctx_.actions.current = 0;
  RebuildListView();
  cycle_.ForceGeneration();
}

void MainWindowForm::OpenActionList() {
  platform::FileDialogRequest request;
  request.title = "Aktionsliste öffnen"_w;
  request.filters = {ActionListFilter()};
  request.defaultExtension = "plk";
  const auto choice = seams_.fileDialogs.OpenFile(request);
  if (!choice) return;
  // On a failed open, the list view and current stay as they were.
  if (!wex::OpenActionList(ctx_.actions, ctx_.ui, ctx_.intdat.listenkennung, choice->path)) return;
  ctx_.actions.current = 0;
  RebuildListView();
  cycle_.ForceGeneration();
}

void MainWindowForm::SaveActionListAs() {
  // The file holds the marks as the list view shows them.
  TakeOverMarks();
  platform::FileDialogRequest request;
  request.title = "Aktionsliste speichern unter";
  request.filters = {ActionListFilter()};
  request.fileName = "Keinname.plk";
  request.defaultExtension = "plk";
  request.initialDirectory = ctx_.intdat.startverzeichnis;
  const auto choice = seams_.fileDialogs.SaveFile(request);
  if (!choice) return;
  wex::SaveActionListAs(ctx_.actions, ctx_.ui, ctx_.intdat.listenkennung, choice->path);
}

void MainWindowForm::SaveCompleteOutput() {
  TakeOverMarks();
  platform::FileDialogRequest request;
  request.title = "Alle markierten Listeneinträge in Datei speichern unter"_w;
  request.filters = {{"Html", "*.html"}, {"Text", "*.txt"}, {"LaTex", "*.tex"}};
  request.fileName = "Gesamtergliste";
  request.initialDirectory = FieldString(ctx_.cnf.export_verzeichnis);
  request.defaultExtension = "txt";
  const auto choice = seams_.fileDialogs.SaveFile(request);
  if (!choice) return;
  // The chosen filter index passes through unchanged, in the order Html 1, Text 2, LaTex 3.
  wex::SaveCompleteOutput(ctx_, choice->path, choice->filterIndex);
}

void MainWindowForm::CopyCompleteOutput() {
  TakeOverMarks();
  seams_.clipboard.SetText(wex::CopyCompleteOutput(ctx_));
}

void MainWindowForm::PrintMarkedEntries() {
  TakeOverMarks();
  wex::PrintMarkedEntries(ctx_, seams_.dialogs);
}

void MainWindowForm::Settings() {
  cycle_.SuspendTimer();
  // The dialog's result is ignored: everything below is refreshed, and the configuration is
  // written, even after Cancel.
  seams_.dialogs.EditSettings();
  TestCompetition();
  ShowCaption();
  // After the settings the organiser stands alone on the first line, the title lines share the second.
  const auto& config = ctx_.competition.config;
  view_.SetTitleLines(Sprintf(
      "%s\n%s %s %s", FieldString(config.veranstalter).c_str(), FieldString(config.wettbewerb1).c_str(),
      FieldString(config.wettbewerb2).c_str(), FieldString(config.wettbewerb3).c_str()));
  RebuildListView();
  cycle_.ShowPaths();
  cycle_.ForceGeneration();
  // The timer's earlier state is not kept here; it resumes according to timer_ein of the settings
  // just edited.
  cycle_.ResumeTimer(ctx_.cnf.timer_ein != 0);
  ShowGenerateTexts();
  ShowUploadStatus();
  WriteWorkingConfiguration();
  // The page display is optional; without one, the settings change reaches only this window.
  if (seams_.pageDisplay) seams_.pageDisplay->SettingsChanged();
}

void MainWindowForm::ShowInBrowser() {
  if (seams_.pageDisplay) seams_.pageDisplay->Show();
}

void MainWindowForm::Protocol() { seams_.dialogs.ShowProtocol(); }

void MainWindowForm::Info() {
  seams_.dialogs.ShowInfo();
  // Closing the info dialog also forces the next generation.
  cycle_.ForceGeneration();
}

void MainWindowForm::Help() { seams_.help.ShowTopic(platform::kHelpContentsTopic); }

void MainWindowForm::Exit() {
  // Marks are taken over before closing, so that the entries hold what the view showed.
  TakeOverMarks();
  view_.CloseWindow();
}

void MainWindowForm::ShowGenerateTexts() {
  if (ctx_.cnf.upload_aktiv != 0)
    view_.SetGenerateTexts("Generieren und Uploaden F6", "markierte Dateien erstellen und Upload starten");
  else
    view_.SetGenerateTexts("Generieren F6", "markierte Dateien erstellen");
}

void MainWindowForm::ShowUploadStatus() {
  if (ctx_.cnf.upload_aktiv != 0)
    view_.SetUploadStatus("Upload nach:", Sprintf("%s%s", FieldString(ctx_.cnf.upload_server).c_str(),
                                                  FieldString(ctx_.cnf.upload_verzeichnis).c_str()));
  else
    view_.SetUploadStatus("Upload:", "nicht aktiviert!");
}

void MainWindowForm::WriteWorkingActionList() {
  // A working file that could not be taken over at start stays as it was.
  if (!start_.actionListKeep)
    WriteActionList(ctx_.actions, ctx_.intdat.listenkennung, ctx_.intdat.letzte_liste);
}

void MainWindowForm::WriteWorkingConfiguration() {
  // Like the action list, the configuration file is left as it was when the start state says to
  // keep it.
  if (!start_.configurationKeep) WriteConfiguration(ctx_.cnf, ctx_.intdat.konfigurationsdatei);
}

}  // namespace wex::forms

// The main window TForm1: the competition's title, the action list with its check boxes, three status
// bars, the menu, the tool bar and the keys. Its rules live in forms::MainWindowForm.
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>

#include "core/cycle/generation_cycle.hpp"
#include "core/forms/main_window_form.hpp"
#include "ui/platform/qt_timer.hpp"
#include "ui/upload_dialogs.hpp"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QStatusBar;
class QTreeWidget;

namespace wex::ui {

class TForm1 : public QMainWindow, public forms::MainWindowView {
  Q_OBJECT
 public:
  // uploadJob sends the files of a run while the window stays responsive; the window ends a running
  // upload before it is destroyed.
  TForm1(Context& ctx, const StartState& start, forms::MainWindowSeams seams, UploadJob& uploadJob,
         QWidget* parent = nullptr);
  ~TForm1() override;

  forms::MainWindowForm& form() { return *form_; }
  QtTimer& timer() { return timer_; }
  QtUploadView& uploadView() { return uploadView_; }

  // GenerationCycleView
  void TakeOverMarks() override;
  void SetCaption(const std::string& caption) override;
  void SetStatusText(StatusPanel panel, const std::string& text) override;
  void SetTargetBarBusy(bool busy) override;
  void ShowTimerState(bool running, const std::string& menuCaption) override;

  // MainWindowView
  void SetTitleLines(const std::string& lines) override;
  void ShowRows(const std::vector<forms::ListViewRow>& rows) override;
  std::vector<bool> RowChecks() const override;
  int SelectedRow() const override;
  void SelectRow(int row) override;
  void EnableListCommands(bool enabled) override;
  void EnableMoveCommands(bool up, bool down) override;
  void SetGenerateTexts(const std::string& caption, const std::string& hint) override;
  void SetUploadStatus(const std::string& label, const std::string& target) override;
  void CloseWindow() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // An action of the table of actions: object name, caption, hint, keys.
  QAction* AddAction(const char* name, const QString& caption, const QString& hint, void (TForm1::*run)());
  // A menu item that runs an action and follows its enabled state.
  QAction* AddMenuItem(QWidget* menu, const char* name, const QString& caption, QAction* action);
  void CreateActions();
  void CreateMenus();
  void CreateToolBar();
  void CreateCentralArea();
  QStatusBar* CreateStatusBar(const char* name, QLabel*& first, QLabel*& second, int firstWidth,
                              int secondMinimum);

  // Slots of the actions, each forwarding to the form.
  void ListeNeu() { form_->NewActionList(); }
  void ListeOeffnen() { form_->OpenActionList(); }
  void ListeSaveUnter() { form_->SaveActionListAs(); }
  void Exit() { form_->Exit(); }
  void NeuerEintrag() { form_->NewEntry(); }
  void Bearbeiten() { form_->EditEntry(); }
  void Entfernen() { form_->RemoveEntry(); }
  void Ab() { form_->MoveDown(); }
  void Auf() { form_->MoveUp(); }
  void Generieren() { form_->GenerateCommand(); }
  void TimerUmschalten() { form_->ToggleTimer(); }
  void Einstellungen() { form_->Settings(); }
  void AnzeigeImBrowser() { form_->ShowInBrowser(); }
  void Protokoll() { form_->Protocol(); }
  void Info() { form_->Info(); }
  void Hilfe() { form_->Help(); }
  void GesamtSpeichern() { form_->SaveCompleteOutput(); }
  void GesamtZwischenspeicher() { form_->CopyCompleteOutput(); }
  void GesamtDrucken() { form_->PrintMarkedEntries(); }

  UploadJob& uploadJob_;
  QtTimer timer_;
  QtUploadView uploadView_;
  BackgroundUploadRunner uploads_;
  std::unique_ptr<forms::MainWindowForm> form_;
  bool shown_ = false;
  bool filling_ = false;  // the rows are being rebuilt: their check boxes change without the user

  QAction* actionGenerieren_ = nullptr;
  QAction* actionTimer_ = nullptr;
  QAction* menuGenerieren_ = nullptr;
  QAction* menuTimer_ = nullptr;
  std::array<QAction*, 4> listCommands_{};  // remove, edit, generate, timer
  QAction* actionAuf_ = nullptr;
  QAction* actionAb_ = nullptr;

  QGroupBox* groupBox1_ = nullptr;
  QLabel* label1_ = nullptr;
  QTreeWidget* listView1_ = nullptr;
  QStatusBar* statusBarZiel_ = nullptr;
  std::array<QLabel*, 4> panels_{};  // by StatusPanel
  QLabel* uploadPanels_[2] = {nullptr, nullptr};
};

}  // namespace wex::ui

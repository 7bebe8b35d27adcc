// The main window's widgets, actions and menus; every event goes to the form.
#include "ui/main_window.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/platform/qt_text.hpp"
#include "ui/widgets/tool_icons.hpp"

namespace wex::ui {

namespace {

// Pixel cap on the first column after ShowRows has sized it to its contents; the full caption is
// still reachable through the row's tooltip.
constexpr int kListColumnLimit = 300;
const QColor kSilver(192, 192, 192);

// Setting the palette alone does not paint the Window role on a plain widget, so auto-fill is
// switched on too; used for the upload bar and, while busy, the target bar.
void SetBackground(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

}  // namespace

// The order matters: the menus and the tool bar look up actions by object name, so CreateActions
// must run first, and the form is built only after every widget exists because it receives this
// window and may call back into it at once.
TForm1::TForm1(Context& ctx, const StartState& start, forms::MainWindowSeams seams, UploadJob& uploadJob,
               QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      uploadJob_(uploadJob),
      uploadView_(uploadJob, this),
      uploads_(uploadJob, uploadView_) {
  setObjectName(QStringLiteral("TForm1"));
  setWindowIcon(ProgramIcon());
  resize(900, 560);  // widened when shown, if the menu bar needs more
  setMinimumSize(300, 300);

  CreateActions();
  CreateMenus();
  CreateToolBar();
  CreateCentralArea();

  // The timer handler is set only after form_ exists, so no tick can reach a null form.
  form_ = std::make_unique<forms::MainWindowForm>(ctx, start, *this, timer_, uploads_, seams);
  timer_.SetHandler([this] { form_->TimerTick(); });
}

TForm1::~TForm1() {
  // The upload reports to this window's dialogs: it ends first, and what it still had to report reaches
  // them now, while they exist, rather than later through the event loop.
  uploadJob_.RequestCancel();
  uploadJob_.Wait();
  uploadJob_.Deliver();
  // Clearing the handler and stopping the timer keep a late tick from calling into the form while
  // the window is being torn down.
  timer_.SetHandler({});
  timer_.Stop();
  // The list view is detached from this window so that selection or item signals and viewport
  // events raised while children are destroyed no longer reach the form.
  listView1_->disconnect(this);
  listView1_->viewport()->removeEventFilter(this);
}

// Creates a window-level action whose trigger calls the given member function through the member
// pointer; the returned action lets callers add shortcuts or keep a pointer.
QAction* TForm1::AddAction(const char* name, const QString& caption, const QString& hint,
                           void (TForm1::*run)()) {
  auto* action = new QAction(caption, this);
  action->setObjectName(QString::fromLatin1(name));
  if (!hint.isEmpty()) action->setToolTip(hint);
  connect(action, &QAction::triggered, this, [this, run] { (this->*run)(); });
  addAction(action);  // its keys work wherever the focus is in the window
  return action;
}

// Each menu entry is its own QAction so its caption can differ from the action's (for example
// "Neu" against "Neue Liste"). Its enabled state follows the action through the changed signal,
// and choosing it calls action->trigger(), which also flips a checkable action such as the timer.
// The menu may be a QMenu or the menu bar itself.
QAction* TForm1::AddMenuItem(QWidget* menu, const char* name, const QString& caption, QAction* action) {
  auto* item = new QAction(caption, menu);
  item->setObjectName(QString::fromLatin1(name));
  item->setEnabled(action->isEnabled());
  connect(action, &QAction::changed, item, [item, action] { item->setEnabled(action->isEnabled()); });
  connect(item, &QAction::triggered, action, [action] { action->trigger(); });
  menu->addAction(item);
  return item;
}

void TForm1::CreateActions() {
  AddAction("ActionListeNeu", QStringLiteral("Neue Liste"), QStringLiteral("Neue Aktionsliste"),
            &TForm1::ListeNeu);
  AddAction("ActionListeOeffnen", QStringLiteral("Liste öffnen"), QStringLiteral("Aktionsliste öffnen"),
            &TForm1::ListeOeffnen);
  AddAction("ActionListeSaveUnter", QStringLiteral("Liste speichern unter"),
            QStringLiteral("Aktionsliste speichern unter.."), &TForm1::ListeSaveUnter);
  AddAction("ActionExit", QStringLiteral("Ende F2"), QStringLiteral("Programm beenden F2"), &TForm1::Exit)
      ->setShortcut(Qt::Key_F2);
  AddAction("ActionNeuerEintrag", QStringLiteral("Neu F3"), QStringLiteral("Neuer Listeneintrag"),
            &TForm1::NeuerEintrag)
      ->setShortcut(Qt::Key_F3);
  auto* bearbeiten = AddAction("ActionBearbeiten", QStringLiteral("Bearbeiten F4"),
                               QStringLiteral("Listeneintrag bearbeiten"), &TForm1::Bearbeiten);
  bearbeiten->setShortcut(Qt::Key_F4);
  auto* entfernen = AddAction("ActionEntfernen", QStringLiteral("Entfernen F5"),
                              QStringLiteral("Listeneintrag entfernen"), &TForm1::Entfernen);
  // Both F5 and Delete remove the entry.
  entfernen->setShortcuts({QKeySequence(Qt::Key_F5), QKeySequence(Qt::Key_Delete)});
  actionAb_ = AddAction("ActionAb", QStringLiteral("Nach unten verschieben"),
                        QStringLiteral("Eintrag eine Zeile nach unten verschieben"), &TForm1::Ab);
  actionAuf_ = AddAction("ActionAuf", QStringLiteral("Nach oben verschieben"),
                         QStringLiteral("Eintrag eine Zeile nach oben verschieben"), &TForm1::Auf);
  actionGenerieren_ = AddAction("ActionGenerieren", QStringLiteral("Generieren"),
                                QStringLiteral("markierte Dateien erstellen"), &TForm1::Generieren);
  actionGenerieren_->setShortcut(Qt::Key_F6);
  actionTimer_ = AddAction("ActionTimer", QStringLiteral("Timer"), QStringLiteral("Timer Start/Stop"),
                           &TForm1::TimerUmschalten);
  actionTimer_->setShortcut(Qt::Key_F7);
  actionTimer_->setCheckable(true);  // pressed while the timer runs
  AddAction("ActionEinstellungen", QStringLiteral("Einstellungen"),
            QStringLiteral("Einstellungen der aktuellen Aktionsliste"), &TForm1::Einstellungen);
  AddAction("ActionAnzeigeImBrowser", QStringLiteral("Anzeige im Browser"),
            QStringLiteral("Seiten des Ausgabeordners im Browser und auf den Bildschirmen im Netz zeigen"),
            &TForm1::AnzeigeImBrowser);
  AddAction("ActionInfo", QStringLiteral("Info"), QStringLiteral("Info"), &TForm1::Info);
  AddAction("ActionHilfe", QStringLiteral("Hilfe"), QStringLiteral("Hilfe"), &TForm1::Hilfe)
      ->setShortcut(Qt::Key_F1);
  // These four are enabled and disabled together by EnableListCommands; up and down have their own
  // switch in EnableMoveCommands, and the list-level commands are never disabled here.
  listCommands_ = {entfernen, bearbeiten, actionGenerieren_, actionTimer_};
}

void TForm1::CreateMenus() {
  // Looks an action up by the object name given in CreateActions, so the names here must match
  // those exactly.
  const auto action = [this](const char* name) { return findChild<QAction*>(QString::fromLatin1(name)); };
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));

  QMenu* liste = bar->addMenu(QStringLiteral("Aktionsliste"));
  liste->setObjectName(QStringLiteral("MenuAktionsliste"));
  AddMenuItem(liste, "MenuListeNeu", QStringLiteral("Neu"), action("ActionListeNeu"));
  AddMenuItem(liste, "MenuListeOeffnen", QStringLiteral("Öffnen"), action("ActionListeOeffnen"));
  AddMenuItem(liste, "MenuListeSpeichernUnter", QStringLiteral("Speichern unter..."),
              action("ActionListeSaveUnter"));
  liste->addSeparator();
  // The keys that the captions name are shown beside them.
  AddMenuItem(liste, "MenuProgrammBeenden", QStringLiteral("Programm beenden\tF2"), action("ActionExit"));

  QMenu* eintrag = bar->addMenu(QStringLiteral("Listeneintrag"));
  eintrag->setObjectName(QStringLiteral("MenuListeneintrag"));
  AddMenuItem(eintrag, "MenuEintragNeu", QStringLiteral("Neu\tF3"), action("ActionNeuerEintrag"));
  AddMenuItem(eintrag, "MenuEintragBearbeiten", QStringLiteral("Bearbeiten\tF4"), action("ActionBearbeiten"));
  AddMenuItem(eintrag, "MenuEintragAuf", QStringLiteral("Nach oben verschieben"), actionAuf_);
  AddMenuItem(eintrag, "MenuEintragAb", QStringLiteral("Nach unten verschieben"), actionAb_);
  AddMenuItem(eintrag, "MenuEintragEntfernen", QStringLiteral("Entfernen\tF5"), action("ActionEntfernen"));

  // Kept because SetGenerateTexts and ShowTimerState change these captions later; both sit
  // directly on the menu bar as clickable entries.
  menuGenerieren_ = AddMenuItem(bar, "MenuGenerieren", QStringLiteral("Generieren F6"), actionGenerieren_);
  menuTimer_ = AddMenuItem(bar, "MenuTimer", QString::fromLatin1(kTimerStartCaption), actionTimer_);
  AddMenuItem(bar, "MenuAnzeigeImBrowser", QStringLiteral("Anzeige im Browser"),
              action("ActionAnzeigeImBrowser"));

  QMenu* gesamt = bar->addMenu(QStringLiteral("Gesamtausgabe der Listeneinträge"));
  gesamt->setObjectName(QStringLiteral("MenuGesamtausgabe"));
  // These entries call their handlers directly instead of going through a window action, so they
  // have no shortcut and no enabled state mirrored from elsewhere.
  const auto item = [this, gesamt](const char* name, const QString& caption, void (TForm1::*run)()) {
    QAction* a = gesamt->addAction(caption, this, [this, run] { (this->*run)(); });
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };
  item("MenuGesamtSpeichern", QStringLiteral("Markierte Listeneinträge speichern unter.."),
       &TForm1::GesamtSpeichern);
  item("MenuGesamtZwischenspeicher",
       QStringLiteral("Markierte Listeneinträge  in den Zwischenspeicher laden"),
       &TForm1::GesamtZwischenspeicher);
  item("MenuGesamtDrucken", QStringLiteral("Markierte Listeneinträge drucken"), &TForm1::GesamtDrucken);
  gesamt->addSeparator()->setVisible(false);
  // The printouts made for three particular clubs are not part of this program.
  for (const char* name : {"DruckenIndividuell1", "DruckenIndividuell2", "DruckenIndividuell3"}) {
    QAction* hidden = gesamt->addAction(QString::fromLatin1(name));
    hidden->setObjectName(QString::fromLatin1(name));
    hidden->setVisible(false);
  }

  AddMenuItem(bar, "MenuEinstellungen", QStringLiteral("Einstellungen"), action("ActionEinstellungen"));
  // Like the Gesamtausgabe entries, Protokoll has no action behind it, so no key and no tool
  // button reach it.
  QAction* protokoll = bar->addAction(QStringLiteral("Protokoll"), this, [this] { Protokoll(); });
  protokoll->setObjectName(QStringLiteral("MenuProtokoll"));
  AddMenuItem(bar, "MenuInfo", QStringLiteral("Info"), action("ActionInfo"));
  AddMenuItem(bar, "MenuHilfe", QStringLiteral("Hilfe F1"), action("ActionHilfe"));
}

// The tool bar shows the very same action objects as the window, so enabled and checked states are
// shared directly rather than mirrored as in the menus.
void TForm1::CreateToolBar() {
  QToolBar* bar = addToolBar(QStringLiteral("Werkzeuge"));
  bar->setObjectName(QStringLiteral("ToolBar1"));
  bar->setMovable(false);
  bar->setFloatable(false);
  // Hiding the toggle action keeps the bar from being switched off through the context menu.
  bar->toggleViewAction()->setVisible(false);
  bar->setIconSize(QSize(28, 28));
  bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  const auto add = [this, bar](const char* name, ToolPicture picture) {
    QAction* action = findChild<QAction*>(QString::fromLatin1(name));
    action->setIcon(ToolIcon(picture));
    bar->addAction(action);
  };
  add("ActionExit", ToolPicture::Exit);
  bar->addSeparator();
  add("ActionNeuerEintrag", ToolPicture::NewEntry);
  add("ActionBearbeiten", ToolPicture::EditEntry);
  add("ActionEntfernen", ToolPicture::RemoveEntry);
  add("ActionAb", ToolPicture::MoveDown);
  add("ActionAuf", ToolPicture::MoveUp);
  add("ActionGenerieren", ToolPicture::Generate);
  add("ActionTimer", ToolPicture::Timer);
  add("ActionInfo", ToolPicture::Info);
  add("ActionHilfe", ToolPicture::Help);
}

// Builds a two-label bar and hands the labels back through the references. With firstWidth above
// zero, the first label keeps that minimum width and the second takes the remaining space (the
// upload bar: 80). Otherwise the first label stretches and the second keeps secondMinimum (70 for
// the source bar, 130 for the target bar).
QStatusBar* TForm1::CreateStatusBar(const char* name, QLabel*& first, QLabel*& second, int firstWidth,
                                    int secondMinimum) {
  auto* bar = new QStatusBar;
  bar->setObjectName(QString::fromLatin1(name));
  bar->setSizeGripEnabled(false);
  first = new QLabel;
  first->setObjectName(QString::fromLatin1(name) + QStringLiteral("Panel0"));
  second = new QLabel;
  second->setObjectName(QString::fromLatin1(name) + QStringLiteral("Panel1"));
  if (firstWidth > 0) {
    first->setMinimumWidth(firstWidth);
    bar->addWidget(first);
    bar->addWidget(second, 1);
  } else {
    // A long path is cut at the end rather than widening the window; the second panel stays whole.
    first->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    first->setMinimumWidth(40);
    second->setMinimumWidth(secondMinimum);
    bar->addWidget(first, 1);
    bar->addWidget(second);
  }
  return bar;
}

void TForm1::CreateCentralArea() {
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  groupBox1_ = new QGroupBox(QStringLiteral("Wettbewerb"));
  groupBox1_->setObjectName(QStringLiteral("GroupBox1"));
  label1_ = new QLabel;
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setAlignment(Qt::AlignCenter);
  label1_->setWordWrap(true);
  QFont bold = label1_->font();
  bold.setBold(true);
  label1_->setFont(bold);
  auto* groupLayout = new QVBoxLayout(groupBox1_);
  groupLayout->setContentsMargins(6, 2, 6, 4);
  groupLayout->addWidget(label1_);
  auto* top = new QVBoxLayout;
  top->setContentsMargins(4, 2, 4, 4);
  top->addWidget(groupBox1_);
  layout->addLayout(top);

  // Two columns: the check-marked caption and the file name the entry is saved under.
  listView1_ = new QTreeWidget;
  listView1_->setObjectName(QStringLiteral("ListView1"));
  listView1_->setColumnCount(2);
  listView1_->setHeaderLabels({QStringLiteral("Listeneintrag"),
                               QStringLiteral("mit 'Generieren' oder im Timertakt speichern unter")});
  listView1_->setRootIsDecorated(false);
  listView1_->setUniformRowHeights(true);
  listView1_->setSelectionMode(QAbstractItemView::SingleSelection);
  listView1_->setSelectionBehavior(QAbstractItemView::SelectRows);
  listView1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  listView1_->setSortingEnabled(false);
  listView1_->header()->setSectionsClickable(false);
  listView1_->header()->setStretchLastSection(true);
  listView1_->setColumnWidth(1, 100);
  QPalette palette = listView1_->palette();
  // The list uses the tooltip colours as its background and text.
  palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
  palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
  // The selected row stays marked while the focus is elsewhere.
  for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
    palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
  listView1_->setPalette(palette);
  // Mouse events land on the viewport, not on the tree widget, so the filter is installed there.
  listView1_->viewport()->installEventFilter(this);
  connect(listView1_, &QTreeWidget::itemDoubleClicked, this, [this] { form_->ListDoubleClicked(); });
  // Changes made while ShowRows refills the list are not reported; only column 0 carries the check
  // box.
  connect(listView1_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int column) {
    if (!filling_ && column == 0) form_->TakeOverMarks();
  });
  connect(listView1_, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (!filling_) form_->SelectionChanged();
  });
  layout->addWidget(listView1_, 1);

  // The three bars are stacked in the central layout instead of using the main window's single
  // status bar. Their labels fill panels_ in order 0 to 3, which SetStatusText indexes by the
  // StatusPanel value.
  layout->addWidget(CreateStatusBar("StatusBarQuelle", panels_[0], panels_[1], 0, 70));
  statusBarZiel_ = CreateStatusBar("StatusBarZiel", panels_[2], panels_[3], 0, 130);
  layout->addWidget(statusBarZiel_);
  QStatusBar* upload = CreateStatusBar("StatusBarUpload", uploadPanels_[0], uploadPanels_[1], 80, 0);
  SetBackground(upload, kSilver);
  layout->addWidget(upload);
  // Initial texts of the source bar; SetStatusText may replace them later.
  panels_[0]->setText(QStringLiteral("Quellpfad"));
  panels_[1]->setText(QStringLiteral("Läufe"));

  setCentralWidget(central);
}

// The filter runs before the viewport handles the release, so the check mark has not changed yet.
// ListClicked is therefore queued and runs after the view has applied the click, and the form
// reads the new marks.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // Every click into the list view, on a row or beside the rows, takes over the check marks.
  if (watched == listView1_->viewport() && event->type() == QEvent::MouseButtonRelease) {
    const bool handled = QMainWindow::eventFilter(watched, event);
    QMetaObject::invokeMethod(
        this, [this] { form_->ListClicked(); }, Qt::QueuedConnection);
    return handled;
  }
  return QMainWindow::eventFilter(watched, event);
}

// showEvent fires again whenever the window is restored, so shown_ makes FormShow and the sizing
// run only once. For example, with a menu hint of 1100 px on a 1024 px wide screen, the window is
// widened to 1024. With a hint of 850 px against the 900 px start width, nothing changes. The
// window is then centred on the screen.
void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  form_->FormShow();
  // Every menu item visible at the start, whatever width the desktop's font gives their captions, as far
  // as the screen allows.
  const QScreen* desktop = screen();
  int menuWidth = menuBar()->sizeHint().width();
  if (desktop) menuWidth = std::min(menuWidth, desktop->availableGeometry().width());
  if (menuWidth > width()) resize(menuWidth, height());
  if (desktop) move(desktop->availableGeometry().center() - rect().center());
}

// Marks changed just before closing reach the form before the window goes; CloseWindow ends up
// here too.
void TForm1::closeEvent(QCloseEvent* event) {
  form_->TakeOverMarks();
  event->accept();
}

void TForm1::TakeOverMarks() { form_->TakeOverMarks(); }

void TForm1::SetCaption(const std::string& caption) { setWindowTitle(ToQt(caption)); }

void TForm1::SetStatusText(StatusPanel panel, const std::string& text) {
  panels_[static_cast<std::size_t>(panel)]->setText(ToQt(text));
}

// When not busy, the application's default window colour is restored rather than keeping silver.
void TForm1::SetTargetBarBusy(bool busy) {
  SetBackground(statusBarZiel_, busy ? kSilver : QApplication::palette().color(QPalette::Window));
}

// setChecked emits no triggered signal, so showing the state does not run TimerUmschalten again.
void TForm1::ShowTimerState(bool running, const std::string& menuCaption) {
  actionTimer_->setChecked(running);
  menuTimer_->setText(ToQt(menuCaption));
}

void TForm1::SetTitleLines(const std::string& lines) { label1_->setText(ToQt(lines)); }

// Rebuilds every row. The items are checkable and selectable but not editable, and the signal
// blocker together with filling_ keeps the rebuild from reporting check or selection changes to
// the form.
void TForm1::ShowRows(const std::vector<forms::ListViewRow>& rows) {
  filling_ = true;
  {
    const QSignalBlocker blocker(listView1_);
    listView1_->clear();
    for (const auto& row : rows) {
      auto* item = new QTreeWidgetItem(listView1_, {ToQt(row.caption), ToQt(row.fileName)});
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
      item->setCheckState(0, row.checked ? Qt::Checked : Qt::Unchecked);
      // The first column is kept narrow; the whole text shows when the pointer rests on it.
      item->setToolTip(0, item->text(0));
      item->setToolTip(1, item->text(1));
    }
  }
  filling_ = false;
  // Column 1 is sized first, then column 0, which is capped. A caption 450 px wide, for example,
  // leaves column 0 at 300 px.
  listView1_->resizeColumnToContents(1);
  listView1_->resizeColumnToContents(0);
  if (listView1_->columnWidth(0) > kListColumnLimit) listView1_->setColumnWidth(0, kListColumnLimit);
}

// One flag per row, in display order, taken from the column 0 check box.
std::vector<bool> TForm1::RowChecks() const {
  std::vector<bool> checks;
  for (int i = 0; i < listView1_->topLevelItemCount(); ++i)
    checks.push_back(listView1_->topLevelItem(i)->checkState(0) == Qt::Checked);
  return checks;
}

// Returns -1 when nothing is selected. With single selection, the first selected item is the only
// one.
int TForm1::SelectedRow() const {
  const auto selected = listView1_->selectedItems();
  return selected.isEmpty() ? -1 : listView1_->indexOfTopLevelItem(selected.first());
}

// A row outside the list, such as -1 or the row count, gives a null item and clears the selection
// instead. Because filling_ is false here, the selection change reaches form_->SelectionChanged.
void TForm1::SelectRow(int row) {
  listView1_->setFocus();
  QTreeWidgetItem* item = listView1_->topLevelItem(row);
  if (!item) {
    listView1_->clearSelection();
    return;
  }
  listView1_->setCurrentItem(item);
  item->setSelected(true);
  listView1_->scrollToItem(item);
}

void TForm1::EnableListCommands(bool enabled) {
  for (QAction* action : listCommands_) action->setEnabled(enabled);
}

void TForm1::EnableMoveCommands(bool up, bool down) {
  actionAuf_->setEnabled(up);
  actionAb_->setEnabled(down);
}

// The caption goes to the menu entry and the hint to the action's tooltip, which the tool button
// shows.
void TForm1::SetGenerateTexts(const std::string& caption, const std::string& hint) {
  menuGenerieren_->setText(ToQt(caption));
  actionGenerieren_->setToolTip(ToQt(hint));
}

// The label goes to the fixed-width first panel and the target to the stretching second one.
void TForm1::SetUploadStatus(const std::string& label, const std::string& target) {
  uploadPanels_[0]->setText(ToQt(label));
  uploadPanels_[1]->setText(ToQt(target));
}

void TForm1::CloseWindow() { close(); }

}  // namespace wex::ui

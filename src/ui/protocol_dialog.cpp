// The protocol dialog: a read-only list of the rows the form gives, refreshed on every show and on demand.
#include "ui/protocol_dialog.hpp"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/forms/protocol_form.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/widgets/form_widgets.hpp"

namespace wex::ui {

TWexGProtokollDlg::TWexGProtokollDlg(const Context& ctx, const platform::SystemInfo& system,
                                     platform::HelpViewer& help, QWidget* parent)
    : QDialog(parent), ctx_(ctx), system_(system) {
  DecorateDialog(this, QStringLiteral("TWexGProtokollDlg"), QStringLiteral("Protokoll"));

  auto* panel = new QFrame;
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  list_ = new QTreeWidget;
  list_->setObjectName(QStringLiteral("ListView1"));
  list_->setColumnCount(2);
  list_->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Beschreibung")});
  list_->setHeaderHidden(true);
  list_->setRootIsDecorated(false);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  list_->setFocusPolicy(Qt::NoFocus);
  list_->setTextElideMode(Qt::ElideMiddle);
  // The value column fills the width of the list.
  list_->header()->setStretchLastSection(true);
  list_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(2, 2, 2, 2);
  panelLayout->addWidget(list_);

  auto* ok = MakeButton(QStringLiteral("Button1"), QStringLiteral("&OK"));
  ok->setDefault(true);
  auto* refresh = MakeButton(QStringLiteral("Button2"), QStringLiteral("Aktualisieren"));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(refresh, &QPushButton::clicked, this, &TWexGProtokollDlg::Rebuild);
  BindHelpKey(this, [&help] { help.ShowTopic(platform::kHelpContentsTopic); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(refresh);
  buttons->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panel);
  layout->addLayout(buttons);

  // Room for the twelve rows and for paths of a usual length; longer ones are shortened in the middle.
  const int line = fontMetrics().height();
  list_->setMinimumSize(80 * fontMetrics().averageCharWidth(), 13 * (line + 3));
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TWexGProtokollDlg::Rebuild() {
  list_->clear();
  for (const forms::ProtocolRow& row : forms::ProtocolRows(ctx_, system_)) {
    auto* item = new QTreeWidgetItem(list_, {ToQt(row.caption), ToQt(row.value)});
    // A long path may be shortened in the list; its tooltip shows it whole.
    if (!row.value.empty()) item->setToolTip(1, ToQt(row.value));
  }
}

void TWexGProtokollDlg::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) Rebuild();
  QDialog::showEvent(event);
}

}  // namespace wex::ui

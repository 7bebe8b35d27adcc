// The info dialog and the program's picture, drawn here rather than stored as a file.
#include "ui/info_dialog.hpp"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/forms/info_form.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/widgets/form_widgets.hpp"

namespace wex::ui {

// The pixmap is allocated at the logical size times the pixel ratio and then tagged with that
// ratio, so the painter still works in 300 x 113 logical units. At ratio 2, for example, the
// buffer is 600 x 226 device pixels while every coordinate below stays the same.
QPixmap InfoPicture(qreal devicePixelRatio) {
  const QSize size(300, 113);
  QPixmap pixmap(size * devicePixelRatio);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);

  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0, QColor(0x1f, 0x4e, 0x79));
  sky.setColorAt(1, QColor(0x0b, 0x24, 0x3b));
  p.fillRect(QRect(QPoint(0, 0), size), sky);

  // A ring target: white outer rings, the black mirror with white rings, and the ten in the middle.
  const QPointF centre(58, size.height() / 2.0);
  // Rings are painted from the largest (ring 10, radius 46) inwards to ring 1 (radius 4.6), so
  // each smaller disc covers the middle of the one before. Rings 1 to 6 (radius up to 27.6) get
  // the mirror's fill with light outlines; rings 7 to 10 get a light fill with dark outlines.
  for (int ring = 10; ring >= 1; --ring) {
    const double radius = 4.6 * ring;
    const bool mirror = ring <= 6;
    p.setBrush(mirror ? QColor(0x10, 0x10, 0x10) : QColor(0xf4, 0xf1, 0xe8));
    p.setPen(QPen(mirror ? QColor(0xf4, 0xf1, 0xe8) : QColor(0x10, 0x10, 0x10), 0.8));
    p.drawEllipse(centre, radius, radius);
  }
  // Two 6-pixel diagonals cross at the centre; they are drawn after the rings so they lie on top.
  p.setPen(QPen(QColor(0xd9, 0x2b, 0x2b), 2.2));
  p.drawLine(centre + QPointF(-3, -3), centre + QPointF(3, 3));
  p.drawLine(centre + QPointF(-3, 3), centre + QPointF(3, -3));

  // Pixel sizes rather than point sizes keep the text fixed relative to the 113-pixel-high picture
  // on any screen.
  QFont title(QStringLiteral("Liberation Sans"));
  title.setPixelSize(30);
  title.setBold(true);
  p.setFont(title);
  p.setPen(Qt::white);
  p.drawText(QRectF(112, 18, 184, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("WexPlakard"));

  QFont line(QStringLiteral("Liberation Sans"));
  line.setPixelSize(12);
  p.setFont(line);
  p.setPen(QColor(0xc8, 0xdc, 0xee));
  // Word wrap inside the 184 x 36 box lets the subtitle take two lines below the rule.
  p.drawText(QRectF(114, 58, 184, 36), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
             QStringLiteral("Ergebnislisten für Aushang, Hallenbildschirm und Internet"));
  // The rule at y 56 is drawn last, across the lower edge of the title box (which ends at y 58),
  // so it stays visible over both texts.
  p.setPen(QPen(QColor(0xe0, 0xa8, 0x2e), 2));
  p.drawLine(QPointF(114, 56), QPointF(290, 56));
  return pixmap;
}

TWexGhostInfoDlg::TWexGhostInfoDlg(platform::HelpViewer& help, QWidget* parent) : QDialog(parent) {
  DecorateDialog(this, QStringLiteral("TWexGhostInfoDlg"), QString::fromLatin1(forms::kInfoCaption));

  auto* picture = MakeLabel(QStringLiteral("Image1"), QString());
  // The fixed size equals the picture's logical size, so the label neither scales nor crops it.
  picture->setFixedSize(300, 113);
  picture->setPixmap(InfoPicture(devicePixelRatioF()));

  auto* version = MakeLabel(QStringLiteral("Label1"), QString::fromLatin1(forms::kInfoVersion));
  version->setAlignment(Qt::AlignCenter);
  QFont bold = version->font();
  bold.setBold(true);
  version->setFont(bold);

  // The contact text with its web address as a link.
  const QString web = QString::fromLatin1(forms::kInfoWebAddress);
  // The text is escaped before the link is inserted, so its own characters cannot form markup. The
  // replace only finds the address if escaping left the address unchanged.
  QString contact = ToQt(forms::InfoContactText()).toHtmlEscaped();
  contact.replace(web, QStringLiteral("<a href=\"%1\">%1</a>").arg(web));
  // Rich text ignores plain line breaks, so each newline becomes a <br>.
  contact.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
  auto* maker = MakeLabel(QStringLiteral("Label2"), contact);
  maker->setTextFormat(Qt::RichText);
  maker->setAlignment(Qt::AlignCenter);
  maker->setWordWrap(true);
  // Without this flag a clicked link would only emit linkActivated; with it, the link opens in the
  // system's browser.
  maker->setOpenExternalLinks(true);

  auto* ok = MakeButton(QStringLiteral("Button1"), QStringLiteral("OK"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // help is captured by reference, so the HelpViewer must outlive the dialog.
  BindHelpKey(this, [&help] { help.ShowTopic(platform::kHelpContentsTopic); });

  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(10);
  layout->addWidget(picture, 0, Qt::AlignHCenter);
  layout->addWidget(version);
  layout->addWidget(maker);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  // SetFixedSize gives the dialog its layout's size hint and keeps the user from resizing it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace wex::ui

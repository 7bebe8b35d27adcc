// Tool button pictures drawn as vectors on a 32 x 32 grid.
#include "ui/widgets/tool_icons.hpp"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>
#include <functional>

namespace wex::ui {
namespace {

using Drawing = std::function<void(QPainter&)>;

// Paints a drawing at any size; disabled buttons get the style's greyed version.
class DrawnIconEngine final : public QIconEngine {
 public:
  explicit DrawnIconEngine(Drawing draw) : draw_(std::move(draw)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // Renders in device pixels and then draws into the logical rect. A 16 x 16 rect at ratio 2
    // gets a 32 x 32 pixmap, and no paint device counts as ratio 1.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap pm = Render(rect.size() * ratio, mode, state);
    painter->drawPixmap(rect, pm);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Render(size, mode, state);
  }

  // The copy shares the same drawing function, so each copy paints the same picture.
  QIconEngine* clone() const override { return new DrawnIconEngine(draw_); }

 private:
  // The 32 x 32 grid is scaled to the shorter side and centred. For 48 x 32 the side is 32, the
  // shift is 8 pixels to the right, and the scale is 1.
  QPixmap Render(const QSize& size, QIcon::Mode mode, QIcon::State) const {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    {
      QPainter p(&pm);
      p.setRenderHint(QPainter::Antialiasing);
      const qreal side = std::min(size.width(), size.height());
      p.translate((size.width() - side) / 2.0, (size.height() - side) / 2.0);
      p.scale(side / 32.0, side / 32.0);
      draw_(p);
    }
    // Disabled and Selected get the style's generated look with the application palette. Normal
    // and Active are returned as drawn, and the state is never used.
    if (mode == QIcon::Disabled || mode == QIcon::Selected) {
      QStyleOption option;
      option.palette = QApplication::palette();
      return QApplication::style()->generatedIconPixmap(mode, pm, &option);
    }
    return pm;
  }

  Drawing draw_;
};

const QColor kOutline(60, 60, 60);
const QColor kBlue(38, 110, 190);
const QColor kGreen(46, 140, 60);
const QColor kRed(200, 40, 40);

// A sheet of paper with a folded corner and a few text lines.
void Sheet(QPainter& p, bool lines = true) {
  // The outline cuts the top right corner from (20, 3) to (26, 9). The triangle drawn next fills
  // that cut as the fold.
  QPainterPath page;
  page.moveTo(6, 3);
  page.lineTo(20, 3);
  page.lineTo(26, 9);
  page.lineTo(26, 29);
  page.lineTo(6, 29);
  page.closeSubpath();
  p.setPen(QPen(kOutline, 1.4));
  p.setBrush(Qt::white);
  p.drawPath(page);
  p.setBrush(QColor(220, 220, 220));
  p.drawPolygon(QPolygonF({QPointF(20, 3), QPointF(20, 9), QPointF(26, 9)}));
  if (!lines) return;
  p.setPen(QPen(QColor(150, 150, 150), 1.2));
  // Lines at y = 13, 17, 21 and 25. The first ends at x = 17 and the others at x = 23, like a
  // heading over the text.
  for (int y = 13; y <= 25; y += 4) p.drawLine(QPointF(9, y), QPointF(y == 13 ? 17 : 23, y));
}

void Badge(QPainter& p, const QColor& colour) {
  // A disc of radius 8.5 at (22, 22) covers the sheet's lower right. Callers draw their sign
  // centred on that same point.
  p.setPen(QPen(colour.darker(140), 1.2));
  p.setBrush(colour);
  p.drawEllipse(QPointF(22, 22), 8.5, 8.5);
}

void Arrow(QPainter& p, bool up) {
  QPolygonF arrow({QPointF(16, 3), QPointF(28, 16), QPointF(21, 16), QPointF(21, 29), QPointF(11, 29),
                   QPointF(11, 16), QPointF(4, 16)});
  // Mirroring y to 32 - y turns the arrow over. The tip at (16, 3) moves to (16, 29) and the tail
  // goes to the top.
  if (!up)
    for (QPointF& point : arrow) point.setY(32 - point.y());
  p.setPen(QPen(kBlue.darker(140), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(kBlue);
  p.drawPolygon(arrow);
}

void RoundSign(QPainter& p, const QColor& colour, const QString& sign) {
  p.setPen(QPen(colour.darker(140), 1.4));
  p.setBrush(colour);
  p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
  // If this family is missing, Qt's font matching picks a substitute.
  QFont font(QStringLiteral("Liberation Serif"));
  font.setBold(true);
  font.setPixelSize(22);
  p.setFont(font);
  p.setPen(Qt::white);
  // The text box's centre is (16, 17), one unit below the circle's centre.
  p.drawText(QRectF(2, 3, 28, 28), Qt::AlignCenter, sign);
}

void DrawExit(QPainter& p) {
  // A door frame, the door open, and an arrow going out.
  p.setPen(QPen(kOutline, 1.4));
  p.setBrush(QColor(235, 235, 235));
  p.drawRect(QRectF(4, 3, 15, 26));
  p.setBrush(QColor(150, 95, 50));
  p.drawPolygon(QPolygonF({QPointF(4, 3), QPointF(13, 7), QPointF(13, 31), QPointF(4, 29)}));
  QPolygonF arrow({QPointF(15, 13), QPointF(22, 13), QPointF(22, 8), QPointF(30, 16), QPointF(22, 24),
                   QPointF(22, 19), QPointF(15, 19)});
  p.setPen(QPen(kRed.darker(140), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(kRed);
  p.drawPolygon(arrow);
}

void DrawNewEntry(QPainter& p) {
  Sheet(p);
  Badge(p, kGreen);
  p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
  // Two white strokes of length 10 cross at the badge centre (22, 22) and make a plus.
  p.drawLine(QPointF(22, 17), QPointF(22, 27));
  p.drawLine(QPointF(17, 22), QPointF(27, 22));
}

void DrawEditEntry(QPainter& p) {
  Sheet(p);
  // A pencil lying across the sheet.
  p.save();
  p.translate(21, 20);
  p.rotate(-45);
  p.setPen(QPen(kOutline, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(240, 180, 40));
  p.drawRect(QRectF(-9, -3, 16, 6));
  p.setBrush(QColor(230, 130, 140));
  p.drawRect(QRectF(7, -3, 4, 6));
  p.setBrush(QColor(245, 215, 170));
  p.drawPolygon(QPolygonF({QPointF(-9, -3), QPointF(-15, 0), QPointF(-9, 3)}));
  p.restore();
}

void DrawRemoveEntry(QPainter& p) {
  Sheet(p);
  Badge(p, kRed);
  p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
  // The diagonals run from (18.5, 18.5) to (25.5, 25.5) and cross at the badge centre.
  p.drawLine(QPointF(18.5, 18.5), QPointF(25.5, 25.5));
  p.drawLine(QPointF(25.5, 18.5), QPointF(18.5, 25.5));
}

void DrawGenerate(QPainter& p) {
  // Two arrows chasing each other round: the pages made anew.
  p.setBrush(Qt::NoBrush);
  const QRectF circle(6, 6, 20, 20);
  for (int half = 0; half < 2; ++half) {
    p.setPen(QPen(kGreen, 3.6, Qt::SolidLine, Qt::FlatCap));
    // Angles are in sixteenths of a degree. Half 0 sweeps from 20 to 150 degrees and half 1 from
    // 200 to 330 degrees, on a circle of radius 10 about (16, 16).
    p.drawArc(circle, (half * 180 + 20) * 16, 130 * 16);
    p.save();
    p.translate(16, 16);
    // Turning by minus the arc's end angle (150 or 330 degrees) brings the x axis onto that end.
    // The head, spanning 4.5 to 15.5 along it, then straddles the radius 10.
    p.rotate(-(half * 180 + 150));
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawPolygon(QPolygonF({QPointF(4.5, 0), QPointF(15.5, 0), QPointF(10, 6.5)}));
    p.restore();
  }
}

void DrawTimer(QPainter& p) {
  p.setPen(QPen(kOutline, 1.4));
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(QRectF(13, 1.5, 6, 3));
  p.setBrush(Qt::white);
  p.setPen(QPen(kBlue.darker(130), 2.4));
  p.drawEllipse(QPointF(16, 18), 12, 12);
  p.setPen(QPen(kOutline, 1.2));
  for (int i = 0; i < 12; ++i) {
    p.save();
    p.translate(16, 18);
    // Twelve ticks at 30-degree steps about the face's centre (16, 18). Ticks 0, 3, 6 and 9 reach
    // in to 7.5 and the rest only to 8.8, so the quarter marks stand out.
    p.rotate(i * 30);
    p.drawLine(QPointF(0, -10), QPointF(0, i % 3 == 0 ? -7.5 : -8.8));
    p.restore();
  }
  p.setPen(QPen(kRed, 2.0, Qt::SolidLine, Qt::RoundCap));
  // The red hand points straight up, the grey one down and to the right.
  p.drawLine(QPointF(16, 18), QPointF(16, 10));
  p.setPen(QPen(kOutline, 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(16, 18), QPointF(21, 21));
}

void DrawTarget(QPainter& p) {
  // A shooting target: white outer rings, the black mirror, a shot in the ten.
  const QPointF centre(16, 16);
  p.setPen(QPen(kOutline, 1.0));
  p.setBrush(Qt::white);
  p.drawEllipse(centre, 14.5, 14.5);
  p.drawEllipse(centre, 11.5, 11.5);
  p.setBrush(QColor(30, 30, 30));
  p.drawEllipse(centre, 8.5, 8.5);
  p.setPen(QPen(Qt::white, 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, 5.5, 5.5);
  p.drawEllipse(centre, 2.5, 2.5);
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  // The shot sits one unit right of and above the centre, inside the innermost ring.
  p.drawEllipse(QPointF(17, 15), 1.8, 1.8);
}

Drawing DrawingOf(ToolPicture picture) {
  switch (picture) {
    case ToolPicture::Exit:
      return DrawExit;
    case ToolPicture::NewEntry:
      return DrawNewEntry;
    case ToolPicture::EditEntry:
      return DrawEditEntry;
    case ToolPicture::RemoveEntry:
      return DrawRemoveEntry;
    case ToolPicture::MoveDown:
      return [](QPainter& p) { Arrow(p, false); };
    case ToolPicture::MoveUp:
      return [](QPainter& p) { Arrow(p, true); };
    case ToolPicture::Generate:
      return DrawGenerate;
    case ToolPicture::Timer:
      return DrawTimer;
    case ToolPicture::Info:
      return [](QPainter& p) { RoundSign(p, kBlue, QStringLiteral("i")); };
    case ToolPicture::Help:
      return [](QPainter& p) { RoundSign(p, kGreen, QStringLiteral("?")); };
  }
  // A value outside the listed pictures gets the target drawing.
  return DrawTarget;
}

// Icon names of the freedesktop naming scheme, as desktop themes provide them.
const char* ThemeName(ToolPicture picture) {
  // Each picture has its own theme name, and DrawingOf has the drawn match.
  switch (picture) {
    case ToolPicture::Exit:
      return "application-exit";
    case ToolPicture::NewEntry:
      return "document-new";
    case ToolPicture::EditEntry:
      return "document-edit";
    case ToolPicture::RemoveEntry:
      return "edit-delete";
    case ToolPicture::MoveDown:
      return "go-down";
    case ToolPicture::MoveUp:
      return "go-up";
    case ToolPicture::Generate:
      return "view-refresh";
    case ToolPicture::Timer:
      return "chronometer";
    case ToolPicture::Info:
      return "help-about";
    case ToolPicture::Help:
      return "help-contents";
  }
  return "";
}

}  // namespace

// Always the drawn picture, whatever the desktop theme provides.
QIcon DrawnToolIcon(ToolPicture picture) { return QIcon(new DrawnIconEngine(DrawingOf(picture))); }

QIcon ToolIcon(ToolPicture picture) {
  // One family of pictures on the tool bar: the theme's only when it has all ten.
  const bool themeComplete = [] {
    // This check runs on every call and tests each id from 0 up to Help's value. One missing theme
    // icon makes the whole tool bar use the drawn pictures.
    for (int i = 0; i <= static_cast<int>(ToolPicture::Help); ++i)
      if (!QIcon::hasThemeIcon(QString::fromLatin1(ThemeName(static_cast<ToolPicture>(i))))) return false;
    return true;
  }();
  if (themeComplete) return QIcon::fromTheme(QString::fromLatin1(ThemeName(picture)));
  return DrawnToolIcon(picture);
}

// The target drawing, scaled to any size the window system asks for.
QIcon ProgramIcon() { return QIcon(new DrawnIconEngine(DrawTarget)); }

}  // namespace wex::ui

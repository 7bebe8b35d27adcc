// wexplakard: the desktop program. Start sequence, application object, main window, message loop, end.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("WexPlakard"));
  QMainWindow window;
  window.setObjectName(QStringLiteral("TForm1"));
  window.show();
  return QApplication::exec();
}

// The default browser of the desktop, through Qt.
#include "ui/platform/qt_browser_launcher.hpp"

#include <QDesktopServices>
#include <QUrl>

namespace wex::ui {

bool QtBrowserLauncher::OpenPage(const std::string& url) {
  return QDesktopServices::openUrl(QUrl(QString::fromUtf8(url.c_str()), QUrl::StrictMode));
}

}  // namespace wex::ui

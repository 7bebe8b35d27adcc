// The info dialog TWexGhostInfoDlg: the program's picture, its version and the maker's contact.
#pragma once

#include <QDialog>
#include <QPixmap>

#include "core/platform/help_viewer.hpp"

namespace wex::ui {

// The program's picture, 300 x 113 pixels (drawn sharp for the screen's pixel ratio).
QPixmap InfoPicture(qreal devicePixelRatio = 1.0);

class TWexGhostInfoDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TWexGhostInfoDlg(platform::HelpViewer& help, QWidget* parent = nullptr);
};

}  // namespace wex::ui

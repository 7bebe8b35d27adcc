// The pictures of the main window's tool buttons and of the program: the desktop's icon theme where it has
// them, else drawn pictures of our own that stay sharp at any scale.
#pragma once

#include <QIcon>

namespace wex::ui {

enum class ToolPicture {
  Exit,
  NewEntry,
  EditEntry,
  RemoveEntry,
  MoveDown,
  MoveUp,
  Generate,
  Timer,
  Info,
  Help
};

// The theme's icon for the picture when the theme has all ten pictures, else our own drawing.
QIcon ToolIcon(ToolPicture picture);

// Our own drawing, whatever the theme holds.
QIcon DrawnToolIcon(ToolPicture picture);

// The program's icon: a shooting target on a result sheet.
QIcon ProgramIcon();

}  // namespace wex::ui

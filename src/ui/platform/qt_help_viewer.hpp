// The help window: the program's German help pages in a browser window, the contents one click away.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

#include "core/platform/help_viewer.hpp"

class QTextBrowser;

namespace wex::ui {

// The window that shows the pages: "Inhalt", back and forward above the page.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  HelpWindow(const QString& helpFolder, QWidget* parent = nullptr);

  // Shows the page of the topic, or the contents when there is no such page.
  void ShowTopic(const QString& topic);
  void ShowContents();

  QTextBrowser* browser() const { return browser_; }

 private:
  QString folder_;
  QTextBrowser* browser_ = nullptr;
};

class QtHelpViewer final : public platform::HelpViewer {
 public:
  // The folder of the help pages: "help" beside the executable (the build tree), else the installed share
  // folder relative to it. Empty when neither holds the contents page.
  static QString FindHelpFolder();

  // parent: the main window; the help window closes with it. Without a folder, the pages are looked for
  // (FindHelpFolder) when the first topic is shown.
  explicit QtHelpViewer(QWidget* parent = nullptr, std::optional<QString> helpFolder = std::nullopt);
  ~QtHelpViewer() override;
  QtHelpViewer(const QtHelpViewer&) = delete;
  QtHelpViewer& operator=(const QtHelpViewer&) = delete;

  void ShowTopic(const std::string& topic) override;

  // The main window, once it exists.
  void SetParent(QWidget* parent) { parent_ = parent; }

  // The window once a topic was shown (for tests), else null.
  HelpWindow* window() const { return window_; }

 private:
  void MoveWindowTo(QWidget* owner);

  QPointer<QWidget> parent_;
  std::optional<QString> folder_;
  QPointer<HelpWindow> window_;
};

}  // namespace wex::ui

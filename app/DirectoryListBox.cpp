/*
 * Shows one folder as a chain of rows from the root down to it, with its subfolders below, and
 * keeps the process's current directory equal to that folder. OpenFolder does the work for
 * double-clicks and for other controls: it enters the folder, stores the resulting path, rebuilds
 * the rows, has the file list read and then signals the change. Rows carry their full path and
 * depth as item data, which the double-click handler and the indenting delegate read back.
 */
#include "app/DirectoryListBox.h"

#include <QDir>
#include <QPainter>
#include <QStyledItemDelegate>
#include <filesystem>
#include <system_error>

#include "app/BrowserIcons.h"
#include "app/FileListBox.h"

namespace orvane::gui {

namespace {

constexpr int kIndent = 8;

// Indents each entry by its depth below the root, so the path reads as a tree.
class IndentDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem indented = option;
    indented.rect.setLeft(option.rect.left() + Indent(index));
    QStyledItemDelegate::paint(painter, indented, index);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The width grows by the indent that paint takes off the left, or long names deep in the tree
    // would be cut short.
    return QStyledItemDelegate::sizeHint(option, index) + QSize(Indent(index), 0);
  }

 private:
  static int Indent(const QModelIndex& index) {
    return index.data(DirectoryListBox::kLevelRole).toInt() * kIndent;
  }
};

// Enters the folder; empty on success, otherwise why it could not be entered.
std::string EnterFolder(const QString& path, QString& entered) {
  std::error_code error;
  std::filesystem::current_path(std::filesystem::path(path.toStdString()), error);
  if (error) return "Cannot open folder " + path.toStdString() + ": " + error.message();
  // Read back rather than taken from path, which may be relative, because Rebuild splits an
  // absolute path.
  entered = QDir::currentPath();
  return {};
}

}  // namespace

DirectoryListBox::DirectoryListBox(ErrorHandler onError, QWidget* parent)
    : QListWidget(parent), onError_(std::move(onError)) {
  setItemDelegate(new IndentDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Only a double-click opens; activation (which Enter also triggers) is left unconnected.
  connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // Copied out first: OpenFolder rebuilds the list, which deletes the item.
    const QString path = item->data(kPathRole).toString();
    if (path != directory_) OpenFolder(path);
  });
}

bool DirectoryListBox::OpenFolder(const QString& path) {
  QString entered;
  const std::string failure = EnterFolder(path, entered);
  if (!failure.empty()) {
    // The lists keep showing the folder they showed; so must the process.
    if (!directory_.isEmpty()) QDir::setCurrent(directory_);
    onError_(failure);
    return false;
  }
  directory_ = entered;
  Rebuild();
  if (fileList_ != nullptr) fileList_->Read(directory_);
  emit DirectoryChanged(directory_);
  return true;
}

void DirectoryListBox::AddEntry(const QIcon& icon, const QString& text, const QString& path,
                                int level) {
  auto* item = new QListWidgetItem(icon, text, this);
  item->setData(kPathRole, path);
  item->setData(kLevelRole, level);
}

void DirectoryListBox::Rebuild() {
  clear();
  // For "/srv/data/run" the rows are "/", "srv", "data" and "run" at levels 0 to 3, and its
  // subfolders get level 4, an indent of 32 pixels. At the root there are no parts, so "/" itself
  // is the current folder.
  const QStringList parts = directory_.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QString path = QStringLiteral("/");
  const bool atRoot = parts.isEmpty();
  AddEntry(atRoot ? CurrentFolderIcon() : OpenFolderIcon(), path, path, 0);
  for (int i = 0; i < parts.size(); ++i) {
    path = QDir(path).filePath(parts[i]);
    const bool current = i + 1 == parts.size();
    AddEntry(current ? CurrentFolderIcon() : OpenFolderIcon(), parts[i], path, i + 1);
  }
  // The last row is the current folder just here, before the subfolders are appended.
  setCurrentRow(count() - 1);
  const QStringList subfolders =
      QDir(directory_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QString& name : subfolders) {
    AddEntry(ClosedFolderIcon(), name, QDir(directory_).filePath(name), parts.size() + 1);
  }
}

}  // namespace orvane::gui

/*
 * Builds a file-dialog request from the settings of an OpenDialog or a SaveAsDialog and hands it
 * to the installed dialog host; the toolkit's host calls ShowFileDialog. That function sets up the
 * toolkit's own QFileDialog (its mode, its start folder, a type filter beside an all-files choice,
 * and a prompt line inserted above the grid) and runs it modally. The chosen path comes back as a
 * FolderItem, and a cancel or an empty selection gives none.
 */
#include "framework/fw_file_dialogs.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <vector>

#include "framework/fw_dialogs.h"
#include "framework/fw_file_dialogs_p.h"
#include "framework/fw_filetype.h"
#include "framework/fw_modal_dialogs_p.h"
#include "framework/fw_qt_p.h"

namespace fw {
namespace {

// The request goes through Dialogs(), so a host installed with SetDialogHost answers in place of
// the toolkit; no choice gives no FolderItem.
std::optional<FolderItem> Choose(const FileDialogRequest& request, Window* within) {
  auto chosen = Dialogs().ChooseFile(request, within);
  if (!chosen) return std::nullopt;
  return FolderItem(*chosen);
}

// Copies the fields both dialogs share. An empty InitialDirectory path leaves the start folder to
// the toolkit, because SetUpFileDialog skips it.
template <class Dialog>
FileDialogRequest Request(const Dialog& d, FileDialogRequest::Kind kind) {
  FileDialogRequest r;
  r.kind = kind;
  r.title = d.Title;
  r.promptText = d.PromptText;
  r.filter = d.Filter;
  r.initialDirectory = d.InitialDirectory.Path();
  return r;
}

FileDialogRequest OpenRequest(const OpenDialog& d) { return Request(d, FileDialogRequest::Kind::Open); }

// Only a save request carries a suggested file name.
FileDialogRequest SaveRequest(const SaveAsDialog& d) {
  FileDialogRequest r = Request(d, FileDialogRequest::Kind::Save);
  r.suggestedFileName = d.SuggestedFileName;
  return r;
}

// Puts the prompt text in a line of its own above everything else the dialog
// holds: the dialog's grid moves down by one row.
void AddPromptLine(QFileDialog& dialog, const QString& prompt) {
  // A dialog whose layout is not a grid gets no prompt line.
  auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
  if (grid == nullptr) return;
  struct Placed {
    QLayoutItem* item;
    int row, column, rowSpan, columnSpan;
  };
  std::vector<Placed> placed;
  // Each item is taken out at index 0 along with its position, since takeAt moves the rest down;
  // adding each back at row + 1 shifts the whole grid down by one row.
  while (grid->count() > 0) {
    Placed p{};
    grid->getItemPosition(0, &p.row, &p.column, &p.rowSpan, &p.columnSpan);
    p.item = grid->takeAt(0);
    placed.push_back(p);
  }
  // Row stretches are copied from the bottom row upward, so each value is read before it is
  // overwritten. With 3 rows, row 2 goes to 3, then 1 to 2, then 0 to 1; row 0 then gets none, so
  // the prompt keeps its own height.
  for (int row = grid->rowCount() - 1; row >= 0; --row) grid->setRowStretch(row + 1, grid->rowStretch(row));
  grid->setRowStretch(0, 0);
  for (const Placed& p : placed) grid->addItem(p.item, p.row + 1, p.column, p.rowSpan, p.columnSpan);

  auto* label = new QLabel(prompt, &dialog);
  label->setObjectName(QStringLiteral("promptText"));
  label->setWordWrap(true);
  // The prompt spans every column of the grid.
  grid->addWidget(label, 0, 0, 1, grid->columnCount());
}

}  // namespace

void SetUpFileDialog(QFileDialog& dialog, const FileDialogRequest& request) {
  // The toolkit's own dialog, since a platform dialog has no place for the prompt.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setWindowTitle(qt::ToQ(request.title));
  if (!request.initialDirectory.empty())
    dialog.setDirectory(QString::fromStdString(request.initialDirectory.string()));
  if (request.kind == FileDialogRequest::Kind::Open) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(qt::ToQ(request.suggestedFileName));
  }
  // With no filter given there are no name filters at all, so the all-files choice is not added
  // either.
  std::string typeFilter = request.filter.empty() ? "" : DialogNameFilter(request.filter);
  // Files from the old Mac program, and exported files, often have no
  // extension at all: every file stays one choice away.
  if (!typeFilter.empty()) dialog.setNameFilters({qt::ToQ(typeFilter), QStringLiteral("All files (*)")});
  if (!request.promptText.empty()) AddPromptLine(dialog, qt::ForDisplay(request.promptText));
}

std::optional<std::filesystem::path> ShowFileDialog(const FileDialogRequest& request, QWidget* parent) {
  QFileDialog dialog(parent);
  SetUpFileDialog(dialog, request);
  // Anything but an accept, such as a cancel or closing the dialog, gives no path.
  if (RunModal(dialog) != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  // An empty selection counts as a cancel.
  if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
  return std::filesystem::path(chosen.first().toStdString());
}

std::optional<FolderItem> OpenDialog::ShowModalWithin(Window& window) { return Choose(OpenRequest(*this), &window); }
std::optional<FolderItem> OpenDialog::ShowModal() { return Choose(OpenRequest(*this), nullptr); }
std::optional<FolderItem> SaveAsDialog::ShowModalWithin(Window& window) { return Choose(SaveRequest(*this), &window); }
std::optional<FolderItem> SaveAsDialog::ShowModal() { return Choose(SaveRequest(*this), nullptr); }

}  // namespace fw

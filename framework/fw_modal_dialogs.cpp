#include "framework/fw_modal_dialogs_p.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace fw {
namespace {

enum class Ending { No, NobodyToAnswer, NoDisplay };
Ending ending = Ending::No;

// Innermost last: a dialog may open over another one.
std::vector<QPointer<QDialog>>& Running() {
  static std::vector<QPointer<QDialog>> running;
  return running;
}

// A message box's close box answers as its Escape key does; a dialog that
// refuses to close that way (a message box without such a button) is rejected.
void CloseAsEscapeWould(QDialog* dialog) {
  if (dialog == nullptr || !dialog->isVisible()) return;
  dialog->close();
  if (dialog->isVisible()) dialog->reject();
}

}  // namespace

int RunModal(QDialog& dialog) {
  if (ending == Ending::NoDisplay) return QDialog::Rejected;
  auto& running = Running();
  running.emplace_back(&dialog);
  // Queued, so that it runs in the dialog's own loop, once it shows.
  if (ending == Ending::NobodyToAnswer) QTimer::singleShot(0, &dialog, [&dialog] { CloseAsEscapeWould(&dialog); });
  const int result = dialog.exec();
  running.erase(std::remove(running.begin(), running.end(), &dialog), running.end());
  return result;
}

void CloseModalDialogs() {
  if (ending == Ending::No) ending = Ending::NobodyToAnswer;
  // A copy: a dialog's loop ends, and its entry goes, only after this returns.
  std::vector<QPointer<QDialog>> open = Running();
  for (auto it = open.rbegin(); it != open.rend(); ++it) CloseAsEscapeWould(it->data());
}

void ShowNoModalDialogs() { ending = Ending::NoDisplay; }

}  // namespace fw

#pragma once
// The toolkit's modal dialogs (message boxes, file dialogs) run an event loop
// of their own until a person answers them. When the run must end without a
// person (a quit signal, the display gone), they must not wait: they end as
// their Escape key ends them, which never throws data away (Cancel, No, or
// the only button). Framework-internal.

class QDialog;

namespace fw {

// Runs the dialog modally; answers its result (QDialog::DialogCode).
int RunModal(QDialog& dialog);

// Closes every dialog that RunModal is running, as its Escape would, and
// from now on each later one as soon as it shows: the run is ending.
void CloseModalDialogs();

// From now on RunModal shows nothing and answers as Escape would: there is
// no display left to show a dialog on.
void ShowNoModalDialogs();

}  // namespace fw

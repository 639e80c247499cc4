#pragma once

#include <QUrl>

/// The pages that ship inside the program and are read in the system's browser, in the current language.
namespace HelpPages {

enum class ePage { Main, Connections, Statistics, About };

/// Throws a `FileError` when the page cannot be put where the browser finds it. A notice tells the user when no
/// browser could be started, or when the opener that started ends with a failure.
void Open(ePage page);
/// Opens a web address, or one of the pages by its file name, such as "help-main.html", as `Open` does.
void Follow(const QUrl& link);

}  // namespace HelpPages

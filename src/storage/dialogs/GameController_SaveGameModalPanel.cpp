/*
 * Saves the current game under a typed name or over a listed one. The dropdown's value ties the
 * parts together: 0 means a new name, and n stands for `files[n - 1]`. A change of the dropdown or
 * the input runs ShowChoice, which decides what is visible and whether the button works, and
 * SaveAction then ends in SaveAs.
 */
#include "storage/dialogs/GameController_SaveGameModalPanel.h"

#include <algorithm>

#include "look/popups/GameController_GenericConfirmationModalPanel.h"
#include "storage/dialogs/SavedGameActions.h"

using SavedGameActions::TextAbout;

namespace {

constexpr QStringView ReservedChars = u"|\\?*<\">+[]':/";

/// A saved game with the parked game's name in its own would never be listed.
bool IsReservedName(const QString& text) {
    return text.contains(BackupRestore::ClientFile);
}

// An empty text passes, so that no notice greets the user before typing. ShowChoice keeps the
// button off for blank names by a test of its own.
bool IsInputValid(const QString& text) {
    return !IsReservedName(text) &&
           std::ranges::none_of(text, [](QChar character) { return ReservedChars.contains(character); });
}

}  // namespace

void GameController_SaveGameModalPanel::Awake() {
    ModalPanel::Awake();
    On(dropdown, &UiDropdown::ValueChanged, &GameController_SaveGameModalPanel::ShowChoice);
    On(input, &UiInputField::ValueChanged, &GameController_SaveGameModalPanel::ShowChoice);
    On(saveButton, &UiButton::Clicked, &GameController_SaveGameModalPanel::SaveAction);
}

void GameController_SaveGameModalPanel::OpenSaveGamePanel() {
    auto entries = SavedGameActions::List();
    if (!entries)
        return;
    // Must stay in the order of the dropdown's options, since SaveAction finds the file by index.
    files = std::move(*entries);
    Open({600, 240});
    PrepareDropdown();
    input->SetText({});
    // Called outright, so the first view is right whether or not the setters above signal a
    // change.
    ShowChoice();
}

void GameController_SaveGameModalPanel::PrepareDropdown() {
    QStringList options{Translate("SaveGame_Dropdown_NewFile")};
    int selected = 0;
    for (const BackupRestore::BackupFileEntry& file : files) {
        const QString name = file.FileNameForDisplay();
        const bool isLoaded = BackupRestore::IsGameLoaded() && name == BackupRestore::LoadedGame();
        if (isLoaded)
            selected = int(options.size());
        options << TextAbout(isLoaded ? "SaveGame_Dropdown_Update" : "SaveGame_Dropdown_Replace", name);
    }
    dropdown->SetOptions(options);
    dropdown->SetValue(selected);
}

void GameController_SaveGameModalPanel::ShowChoice() {
    const bool isValid = IsInputValid(input->Text());
    input->setVisible(IsNewName());
    illegalCharactersText->setVisible(IsNewName() && !isValid);
    // The parked game's name is the app's own business, so the notice does not spell it out.
    illegalCharactersText->SetTerm(IsReservedName(input->Text()) ? "SaveGame_ReservedName"
                                                                 : "SaveGame_IllegalCharacters");
    // With a listed game chosen, whatever is left in the hidden input has no say.
    saveButton->SetInteractable(!IsNewName() || (isValid && !IsBlank(BackupRestore::DisplayName(input->Text()))));
}

void GameController_SaveGameModalPanel::SaveAction() {
    // A listed game is overwritten without a further question: value 3 saves over `files[2]`. Only
    // a typed name that turns out to be taken asks first.
    if (!IsNewName())
        return SaveAs(files.at(dropdown->Value() - 1).FileName);
    const QString name = input->Text();
    if (!BackupRestore::Exists(name))
        return SaveAs(name);
    GameController_GenericConfirmationModalPanel::Instance()->OpenConfirmationPanel(
        [this, name] { SaveAs(name); }, Translate("SavedGame_Replace_Confirmation_Header"),
        TextAbout("SavedGame_Replace_Confirmation_Text", BackupRestore::DisplayName(name)), 320, true, true);
}

void GameController_SaveGameModalPanel::SaveAs(const QString& name) {
    // A failed save leaves the dialog open, with the choice as it was.
    if (SavedGameActions::Save(name))
        ClosePanel();
}

/*
 * Carries values both ways between an item of the dialog and `Yatzy_Settings`. The constructor
 * finds the item by name and connects the signal that fits its type, which ends in `Operate`;
 * `Prepare` reads the settings back into the item. A dropdown reports positions, so the options of
 * its last preparation are kept to turn a position into a value.
 */
#include "settings-dialog/table/SettingControl.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ui/controls/UiDropdown.h"
#include "platform/ui/controls/UiSlider.h"
#include "platform/ui/controls/UiToggle.h"

namespace {

UiItem* FindControl(QQuickItem* page, const QString& name) {
    for (UiItem* item : FindAll<UiItem>(page)) {
        if (item->objectName() == name)
            return item;
    }
    throw std::logic_error("the settings dialog has no control named " + name.toStdString());
}

// Starts at the control itself and takes the nearest item tagged as a row; without one, the
// control counts as its own row.
UiItem* RowOf(UiItem* control) {
    for (QQuickItem* above = control; above; above = above->parentItem()) {
        if (auto* row = qobject_cast<UiItem*>(above); row && row->tag == "Setting Row")
            return row;
    }
    return control;
}

}  // namespace

// `setting` is declared first and so initialised first. The search has to use its name, as
// `described` has been moved from by then.
SettingControl::SettingControl(Setting described, QQuickItem* page, QObject* parent)
    : Component(parent), setting(std::move(described)), control(FindControl(page, setting.Name)), row(RowOf(control)) {
    if (auto* toggle = qobject_cast<UiToggle*>(control))
        On(toggle, &UiToggle::ValueChanged, [this](bool isOn) { Operate(isOn); });
    else if (auto* slider = qobject_cast<UiSlider*>(control))
        On(slider, &UiSlider::ValueChanged, [this](double value) { Operate(qRound(value)); });
    else if (auto* dropdown = qobject_cast<UiDropdown*>(control))
        On(dropdown, &UiDropdown::ValueChanged, [this](int position) { Operate(options.at(position).Value); });
    else if (auto* button = qobject_cast<UiButton*>(control))
        On(button, &UiButton::Clicked, [this] { Operate(0); });
}

void SettingControl::Prepare() {
    Yatzy_Settings& settings = *Yatzy_Settings::Instance();
    if (setting.IsShown) {
        const bool isShown = setting.IsShown(settings);
        row->setVisible(isShown);
        if (!isShown)
            return;
    }
    // Has to come before the dropdown is filled, because `PrepareDropdown` gives one that is not
    // interactable an empty list.
    if (auto* area = qobject_cast<UiPressArea*>(control); area && setting.IsEnabled)
        area->SetInteractable(setting.IsEnabled(settings));

    if (auto* toggle = qobject_cast<UiToggle*>(control))
        toggle->SetOn(setting.Read(settings));
    else if (auto* slider = qobject_cast<UiSlider*>(control))
        slider->SetValue(setting.Read(settings));
    else if (auto* dropdown = qobject_cast<UiDropdown*>(control))
        PrepareDropdown(*dropdown);

    auto* button = qobject_cast<UiButton*>(control);
    if (button && setting.Term)
        button->label->SetTerm(setting.Term());
    if (button && setting.Color)
        button->image->SetColor(setting.Color(settings));
}

void SettingControl::PrepareDropdown(UiDropdown& dropdown) {
    options = dropdown.IsInteractable() ? setting.Options() : std::vector<Option>();
    QStringList texts;
    for (const Option& option : options)
        texts << option.Text;
    dropdown.SetOptions(texts);

    // With the option values 5, 10 and 20, a stored 10 selects position 1, while a stored 7
    // matches none and selects position 0.
    const auto stored = std::ranges::find(options, setting.Read(*Yatzy_Settings::Instance()), &Option::Value);
    dropdown.SetValue(stored == options.end() ? 0 : int(stored - options.begin()));
}

// `Operating` goes out while the old value is still stored. The action follows the write so that
// it finds the new value, and the save follows both so that it includes what they changed. A
// button passes 0, which goes unused when the row has no `Write`.
void SettingControl::Operate(int value) {
    emit Operating();
    Yatzy_Settings& settings = *Yatzy_Settings::Instance();
    if (setting.Handler)
        LogHandler(setting.Handler);
    if (setting.Write)
        setting.Write(settings, value);
    if (setting.Action)
        setting.Action();
    if (setting.ChangeFlag)
        GameState::Instance()->*setting.ChangeFlag = true;
    if (setting.Saves)
        settings.Save(false);
    emit Operated();
}

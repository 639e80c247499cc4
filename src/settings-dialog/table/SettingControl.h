#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UiPressArea.h"
#include "settings-dialog/table/Setting.h"

class UiDropdown;

/// Ties a row of a settings table to the item of its name: shows the setting there, and stores what the user does.
class SettingControl : public Component {
    Q_OBJECT

public:
    /// Throws when `page` holds no such item.
    SettingControl(Setting setting, QQuickItem* page, QObject* parent);

    /// Brings the item in line with the settings.
    void Prepare();
    /// Whether a change writes the settings file at once, rather than when the dialog closes.
    bool IsSavedAtOnce() const { return setting.Saves; }

signals:
    /// The user is about to change the setting, or has pressed the button.
    void Operating();
    /// The user has changed the setting, or pressed the button.
    void Operated();

private:
    void PrepareDropdown(UiDropdown& dropdown);
    void Operate(int value);

    const Setting setting;
    UiItem* control;
    UiItem* row;  // the control with its caption
    std::vector<Option> options;
};

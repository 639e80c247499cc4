/*
 * Builds the options of dropdowns, joins groups of rows into one table and writes a handler's log
 * line.
 */
#include "settings-dialog/table/Setting.h"

#include "platform/text/Translator.h"

OptionList Numbers(std::vector<int> values) {
    return [values = std::move(values)] {
        std::vector<Option> options;
        for (const int value : values)
            options.push_back({value, QString::number(value)});
        return options;
    };
}

OptionList Terms(QStringList terms) {
    // The closure keeps the untranslated terms and translates them at each call, so a list asked
    // for after a language change is in the new language.
    return [terms = std::move(terms)] {
        std::vector<Option> options = Numbered(terms);
        for (Option& option : options)
            option.Text = Translate(option.Text);
        return options;
    };
}

std::vector<Option> Numbered(const QStringList& texts) {
    std::vector<Option> options;
    // The size before each insertion is the position: three texts get the values 0, 1 and 2.
    for (const QString& text : texts)
        options.push_back({int(options.size()), text});
    return options;
}

std::vector<Setting> Joined(std::initializer_list<std::vector<Setting>> groups) {
    std::vector<Setting> rows;
    for (const std::vector<Setting>& group : groups)
        rows.insert(rows.end(), group.begin(), group.end());
    return rows;
}

void LogHandler(const char* handler) {
    Log::Line("VelmorrinV2: GameController_SettingsModalPanel.{0}", handler);
}

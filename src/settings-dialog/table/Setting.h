#pragma once

#include <QColor>
#include <QStringList>
#include <functional>
#include <vector>

#include "rules/GameState.h"
#include "rules/settings/Yatzy_Settings.h"

/// One line of a dropdown, and the value that it stands for.
struct Option {
    int Value;
    QString Text;
};

/// Gives a dropdown's lines in the current language.
using OptionList = std::function<std::vector<Option>()>;

OptionList Numbers(std::vector<int> values);
/// Each term stands for its position.
OptionList Terms(QStringList terms);
/// Each text stands for its position.
std::vector<Option> Numbered(const QStringList& texts);

/// What one control of the dialog shows and does. The screen design has an item of the same name, and decides whether
/// that is a switch, a dropdown, a slider or a button; to this side every value is a whole number.
struct Setting {
    using Test = std::function<bool(Yatzy_Settings&)>;
    using Flag = bool GameState::*;

    /// An item without a value: a button, or a group that comes and goes.
    explicit Setting(QString name) : Name(std::move(name)) {}

    /// `get` and `set` are members of `Yatzy_Settings`, or functions that take it first.
    template <class Getter, class Setter>
    Setting(QString name, Getter get, Setter set) : Name(std::move(name)) {
        using Value = std::invoke_result_t<Getter, Yatzy_Settings&>;
        Read = [get](Yatzy_Settings& settings) { return static_cast<int>(std::invoke(get, settings)); };
        Write = [set](Yatzy_Settings& settings, int value) { std::invoke(set, settings, static_cast<Value>(value)); };
    }

    Setting& Among(OptionList list) { return With(Options, std::move(list)); }
    Setting& Does(std::function<void()> action) { return With(Action, std::move(action)); }
    /// Asks the game screen to follow a change.
    Setting& Raises(Flag flag) { return With(ChangeFlag, flag); }
    /// Writes the settings file at a change, rather than when the dialog closes.
    Setting& SavedAtOnce() { return With(Saves, true); }
    Setting& Logs(const char* handler) { return With(Handler, handler); }
    Setting& ShownIf(Test test) { return With(IsShown, std::move(test)); }
    Setting& EnabledIf(Test test) { return With(IsEnabled, std::move(test)); }
    /// For a caption that depends on more than the language.
    Setting& Labelled(std::function<QString()> term) { return With(Term, std::move(term)); }
    Setting& Tinted(std::function<QColor(Yatzy_Settings&)> color) { return With(Color, std::move(color)); }

    QString Name;
    std::function<int(Yatzy_Settings&)> Read;
    std::function<void(Yatzy_Settings&, int)> Write;
    OptionList Options;
    std::function<void()> Action;  // runs at a press, or after a value has been written
    Flag ChangeFlag = nullptr;
    bool Saves = false;
    const char* Handler = nullptr;
    Test IsShown;
    Test IsEnabled;
    std::function<QString()> Term;
    std::function<QColor(Yatzy_Settings&)> Color;

private:
    template <class T>
    Setting& With(T& member, T value) {
        member = std::move(value);
        return *this;
    }
};

/// The groups' rows, one after the other.
std::vector<Setting> Joined(std::initializer_list<std::vector<Setting>> groups);

/// The tables of the dialog's first two pages.
std::vector<Setting> GameSettingsTable();
std::vector<Setting> AppearanceTable();

/// The diagnostic line of one of the dialog's handlers.
void LogHandler(const char* handler);

#pragma once

#include <QObject>
#include <QStringList>
#include <QTranslator>
#include <optional>
#include <vector>

/// Supplies the values of named parameters, which a translation writes as %NAME%.
class ParameterProvider {
public:
    virtual ~ParameterProvider() = default;
    virtual std::optional<QString> GetParameterValue(const QString& ParamName) const = 0;
};

/// Looks terms up in the current language, with English behind it.
class Translator : public QObject {
    Q_OBJECT

public:
    Translator();

    /// The codes of the languages that the app ships with, English first.
    static QStringList Languages();

    QString Language() const { return language; }
    /// Takes a code such as "sv" or "de-AT". A language that the app lacks gives English.
    void SetLanguage(const QString& code);

    /// The term's text with its parameters applied, or the term itself when no language has it.
    QString Translate(const QString& term) const;
    bool HasTerm(const QString& term) const { return !Lookup(term).isEmpty(); }
    QString ApplyParameters(const QString& text) const;

    void AddProvider(const ParameterProvider* provider);
    void RemoveProvider(const ParameterProvider* provider);

signals:
    /// Texts that were translated earlier may now read differently.
    void Changed();

private:
    QString Lookup(const QString& term) const;

    QString language;
    QTranslator english;
    QTranslator chosen;
    std::vector<const ParameterProvider*> providers;
};

/// The term's text in the current scene's language.
QString Translate(const QString& term);

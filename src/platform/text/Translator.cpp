/*
 * Looks terms up in the chosen language, falls back to English and then to the term itself, and
 * fills %NAME% parameters from the registered providers. The English table is loaded once in the
 * constructor and stays, while SetLanguage swaps the other. Changed is emitted when the language
 * changes or a provider joins, so that shown texts can be translated again.
 */
#include "platform/text/Translator.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>

#include "platform/scene/Scene.h"

namespace {
const QString Folder = ":/translations";
const QString English = "en";
}  // namespace

Translator::Translator() : language(English) {
    std::ignore = english.load(English, Folder);
}

QStringList Translator::Languages() {
    QStringList codes{English};
    for (const QFileInfo& file : QDir(Folder).entryInfoList({"*.qm"}, QDir::Files, QDir::Name)) {
        if (file.baseName() != English)
            codes << file.baseName();
    }
    return codes;
}

void Translator::SetLanguage(const QString& code) {
    // "sv-SE" becomes "sv", which is then compared with the base names of the shipped files.
    const QString wanted = code.left(2).toLower();
    const QString found = Languages().contains(wanted) ? wanted : English;
    if (found == language)
        return;
    language = found;
    std::ignore = chosen.load(language, Folder);
    emit Changed();
}

QString Translator::Lookup(const QString& term) const {
    const QByteArray id = term.toUtf8();
    const QString text = chosen.translate(nullptr, id.constData());
    return text.isEmpty() ? english.translate(nullptr, id.constData()) : text;
}

QString Translator::Translate(const QString& term) const {
    const QString text = Lookup(term);
    return text.isEmpty() ? term : ApplyParameters(text);
}

QString Translator::ApplyParameters(const QString& text) const {
    if (!text.contains('%'))
        return text;
    static const QRegularExpression parameter("%(\\w+)%");
    QString result = text;
    // Matches come from the original text, so a parameter that occurs only inside an inserted
    // value stays unfilled, as does one that no provider knows.
    for (const QRegularExpressionMatch& match : parameter.globalMatch(text)) {
        for (const ParameterProvider* provider : providers) {
            if (const auto value = provider->GetParameterValue(match.captured(1)))
                result.replace(match.captured(), *value);
        }
    }
    return result;
}

void Translator::AddProvider(const ParameterProvider* provider) {
    if (std::ranges::count(providers, provider) > 0)
        return;
    providers.push_back(provider);
    emit Changed();
}

// The list holds bare pointers that it does not own, so a provider has to leave it before being
// destroyed.
void Translator::RemoveProvider(const ParameterProvider* provider) {
    std::erase(providers, provider);
}

QString Translate(const QString& term) {
    return Scene::Current().Texts().Translate(term);
}

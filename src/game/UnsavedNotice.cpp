#include "game/UnsavedNotice.h"

#include <QStringList>
#include <vector>

#include "game/BackKey.h"
#include "look/popups/GameController_GenericConfirmationModalPanel.h"
#include "platform/files/UnsavedFiles.h"
#include "platform/text/Translator.h"

namespace {

/// "the scores", "the scores and the statistics", "the scores, the settings and the statistics".
QString Listed(const QStringList& topics) {
    QStringList names;
    for (const QString& topic : topics)
        names << Translate("SaveFailed_" + topic);
    const QString last = names.takeLast();
    return names.isEmpty() ? last : names.join(", ") + Translate("SaveFailed_And") + last;
}

QString Why(const UnsavedFiles::News& news) {
    switch (news.cause) {
    case FileError::eCause::Full: return Translate("SaveFailed_Full");
    case FileError::eCause::Denied: return Translate("SaveFailed_Denied");
    case FileError::eCause::Other: break;
    }
    return Fill(Translate("SaveFailed_Other"), {{"_REASON_", news.reason}});
}

}  // namespace

void UnsavedNotice::TellNews() {
    // A tour lies over every dialog, so the news waits until it ends.
    if (BackKey::Current().insteadOfQuitting)
        return;
    std::vector<UnsavedFiles::News> news = UnsavedFiles::Current().TakeNews();
    // What failed for the same cause is told in one sentence.
    QStringList paragraphs;
    while (!news.empty()) {
        const UnsavedFiles::News first = news.front();
        QStringList topics;
        std::erase_if(news, [&](const UnsavedFiles::News& item) {
            const bool isAlike = item.cause == first.cause && item.reason == first.reason;
            if (isAlike)
                topics << item.topic;
            return isAlike;
        });
        paragraphs << Fill(Translate("SaveFailed_Text"), {{"_WHAT_", Listed(topics)}}) + ' ' + Why(first);
    }
    if (!paragraphs.isEmpty())
        GameController_GenericConfirmationModalPanel::Instance()->OpenConfirmationPanel(
            nullptr, Translate("SaveFailed_Header"), paragraphs.join("\n\n"), 320, true, true);
}

#include "look/help/HelpPages.h"

#include <QFile>
#include <array>

#include "look/popups/GameController_GenericConfirmationModalPanel.h"
#include "platform/scene/Scene.h"
#include "platform/text/Format.h"
#include "platform/text/Log.h"

namespace {

/// In the order of `ePage`.
constexpr std::array PageNames{"main", "connections", "statistics", "about"};

QString FileName(const char* page) {
    return Format("help-{0}.html", page);
}

QString Resource(const QString& name) {
    QFile file(":/help/pages/" + name);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError("no help page " + name.toStdString());
    return QString::fromUtf8(file.readAll());
}

/// A browser cannot see into the program, so the pages go to the data folder: all of them, as they link to each other.
void Unpack() {
    const Translator& texts = Scene::Current().Texts();
    const QString frame = Resource("frame.html");
    for (const char* page : PageNames) {
        const QString html = Fill(frame, {{"_LANGUAGE_", texts.Language()},
                                          {"_PAGE_", page},
                                          {"_MENU_", Resource(texts.Language() + "/menu.html")},
                                          {"_BODY_", Resource(Format("{0}/{1}.html", texts.Language(), page))}});
        // The browser reads them now, even from the settings dialog, which holds its own writes until it closes.
        Scene::Current().Files().WriteApart(FileName(page), texts.ApplyParameters(html).toUtf8());
    }
}

/// Otherwise the press would seem to do nothing. The user may still open the page by hand.
void SayWhereThePageIs(const QUrl& page) {
    auto* notice = GameController_GenericConfirmationModalPanel::Instance();
    if (!notice)
        return;
    const QString where = page.isLocalFile() ? page.toLocalFile() : page.toString();
    notice->OpenConfirmationPanel(nullptr, Translate("Help_NoBrowser_Header"),
                                  Fill(Translate("Help_NoBrowser_Text"), {{"_PAGE_", where}}), 300, true, false);
}

}  // namespace

void HelpPages::Open(ePage page) {
    Follow(FileName(PageNames.at(size_t(page))));
}

void HelpPages::Follow(const QUrl& link) {
    Scene& scene = Scene::Current();
    if (link.isRelative())
        Unpack();
    const QUrl page = QUrl::fromLocalFile(scene.Files().Path() + '/').resolved(link);
    // An opener that starts may still fail to show the page, and says so only when it ends, after the press.
    scene.Hardware().OpenUrl(page, [page](bool opened) {
        if (!opened)
            Guarded("VelmorrinV2: HelpPages.Follow exception: {0}", [&] { SayWhereThePageIs(page); });
    });
}

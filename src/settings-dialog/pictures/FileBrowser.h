#pragma once

#include <QStringList>
#include <vector>

#include "look/popups/ModalPanel.h"
#include "platform/ui/controls/UiList.h"
#include "platform/ui/controls/UiScrollView.h"
#include "settings-dialog/pictures/ImageViewer.h"
#include "settings-dialog/pictures/Thumbnails.h"

/// The picture browser: a grid of the user's pictures, of which a tap makes one the personal background.
/// There are only enough tiles to fill the view, and they take other files as it scrolls.
class FileBrowser : public ModalPanel, public Singleton<FileBrowser> {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(UiScrollView, scrollView)
    SCREEN_OBJECT(UiList, grid)
    SCREEN_OBJECT(UiText, emptyText)
    SCREEN_OBJECT(QQuickItem, giveAccessPanel)
    SCREEN_OBJECT(UiButton, giveAccessButton)
    SCREEN_OBJECT(UiButton, saveButton)
    SCREEN_OBJECT(UiButton, cancelButton)

public:
    using ModalPanel::ModalPanel;
    void Awake() override;
    void Update() override;

    /// Opens the browser.
    void ViewImages();
    void CloseAndSave();
    void CloseAndCancel();
    void ClosePanel() override { CloseAndSave(); }
    /// Escape puts back the picture that the browser was opened with.
    void Dismiss() override { CloseAndCancel(); }

    /// Whether a tile in view still waits for its picture.
    bool IsLoading() const;

private:
    void Button_GiveAccess_Pressed();
    void ViewWithPermission();
    void SetFiles(const QStringList& files);
    void PlaceTiles();
    void AddTile();
    void Choose(const QString& file);
    void Close();

    QStringList Files;
    std::vector<ImageViewer*> tiles;
    Thumbnails thumbnails;
    QString initialImage;
    bool initialUseImage = false;
};

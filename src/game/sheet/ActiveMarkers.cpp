/*
 * Gives each shown cell, header columns included, one piece of a larger picture, so that the
 * pieces together read as a band down the active column or as a frame around the sheet. Both
 * functions walk the columns and their current rows, choose a piece by position and pass it to
 * ShowSprite. They keep nothing between calls, so each one also clears the pieces that a former
 * active player left behind.
 */
#include "game/sheet/ActiveMarkers.h"

#include "game/GameController_Game.h"
#include "look/skins/ActiveSkin.h"
#include "look/skins/SkinHelper.h"
#include "rules/settings/Yatzy_Settings.h"

namespace {

constexpr Qt::Edges Sides = Qt::LeftEdge | Qt::RightEdge;

// An empty piece hides the marker and leaves its old sprite untouched.
void ShowSprite(CellView* cell, const Sprite& piece, const QColor& color) {
    cell->marker->setVisible(bool(piece));
    if (piece)
        SkinHelper::SetSprite(cell->marker, piece, color, UiImage::eType::Sliced);
}

Qt::Edges EdgeIf(bool condition, Qt::Edges edges) {
    return condition ? edges : Qt::Edges();
}

// Neither edges nor corners gives an empty sprite, which hides the marker, rather than a request
// for art without lines.
Sprite FramePiece(Qt::Edges edges, Qt::Edges topCorners = {}) {
    return edges || topCorners ? Art::Edges(edges, topCorners) : Sprite();
}

}  // namespace

void ActiveMarkers::ShowIndentImages() {
    Log::Line("VelmorrinV2: GameController_User.ShowIndentImagesOnly ");
    const bool isRestricted = Yatzy_Settings::Instance()->AllowEntryInActivePlayerColumnOnly();
    for (GameController_ColumnOnScreen* column : GameController_Game::Instance()->AllColumns) {
        // Columns other than the active one get an empty sprite, as does every column when entries
        // are not restricted, which removes a band drawn earlier.
        const auto piece = [&](Qt::Edges closedEnds) {
            return isRestricted && column->IsActivePlayer() ? Art::Band(CurrentSkin().Accent_Color, closedEnds)
                                                            : Sprite();
        };
        ShowSprite(column->nameCell, piece(Qt::TopEdge), WithOpacity(Qt::white, 0.6));
        for (const GameController_Item* item : column->gameItems) {
            // The name cell closes the band at the top and the total at the bottom; the rows
            // between stay open at both ends, so that the pieces join.
            const bool isLast = item->CellType == eCellType::TotalSummary;
            ShowSprite(item->view, piece(EdgeIf(isLast, Qt::BottomEdge)), WithOpacity(Qt::white, 0.4));
        }
    }
}

void ActiveMarkers::ShowIndent(int activeIndex) {
    Log::Line("VelmorrinV2: GameController_Sheet.ShowIndent({0})", activeIndex);
    const GameController_Game* game = GameController_Game::Instance();
    const bool hasRightHeader = Yatzy_Settings::Instance()->ShowRightHeaderColumn();
    // Without a right header column, the last column on screen has to close the frame on the
    // right.
    const auto* rightmost = hasRightHeader ? game->Headers[1] : game->ColumnsOnScreen.back();
    const QColor color = SkinHelper::FrameColor();

    for (const GameController_ColumnOnScreen* column : game->AllColumns) {
        const bool isActive = column->PlayerIndex() == activeIndex;
        const Qt::Edges side =
            EdgeIf(column == game->Headers[0], Qt::LeftEdge) | EdgeIf(column == rightmost, Qt::RightEdge);
        const auto piece = [&](eCellType row) {
            switch (row) {
            // The active column has no top edge here, only corners where the frame turns up into
            // the name tab. The other columns draw the top edge.
            case eCellType::Ones: return isActive ? FramePiece(side, Sides) : FramePiece(side | Qt::TopEdge);
            case eCellType::TotalSummary: return FramePiece(side | Qt::BottomEdge);
            case eCellType::SheetSummary: return FramePiece(EdgeIf(isActive, Sides | Qt::BottomEdge));
            default: return FramePiece(side);
            }
        };
        ShowSprite(column->nameCell, FramePiece(EdgeIf(isActive, Sides | Qt::TopEdge)), color);
        for (const GameController_Item* item : column->gameItems)
            ShowSprite(item->view, piece(item->CellType), color);
    }
}

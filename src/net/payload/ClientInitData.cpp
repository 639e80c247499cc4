#include "net/payload/ClientInitData.h"

#include "dice/board/GameController_DiceThrower.h"
#include "game/GameController_Game.h"
#include "platform/link/Wire.h"
#include "rules/settings/SettingsStream.h"
#include "rules/settings/Yatzy_Settings.h"
#include "storage/saves/BackupRestore.h"
#include "storage/saves/GameFiles.h"

ClientInitData ClientInitData::Collect() {
    const auto* board = GameController_DiceThrower::Instance();
    return {.gamefiles = BackupRestore::GetGameDataFromServer(),
            .settings = Yatzy_Settings::Instance()->GetSettingsForServer(),
            .activePlayer = GameState::Instance()->ActiveUserIndex,
            .DiceState = board->GetDiceState(),
            .RollState = board->rollState};
}

ClientInitData ClientInitData::Read(const QByteArray& bytes) {
    auto data = nrbf::Read<ClientInitData>(bytes);
    wire::Require(!data.gamefiles.empty(), "a game without files");
    wire::Require(data.activePlayer >= 0 && data.activePlayer < Limits::PlayerSlots, "no player {0}",
                  data.activePlayer);
    if (const auto rules = ByteArrayToSettings(data.settings)) {
        GameFiles::CheckPlayable(data.gamefiles, rules->Common.GameType.value_or(eGameType::Yatzy),
                                 rules->Common.NumberOfPlayers);
    }
    if (!data.DiceState.isNull())
        ::DiceState::Read(data.DiceState);
    return data;
}

bool ClientInitData::Apply() const {
    auto* game = GameController_Game::Instance();
    auto* board = GameController_DiceThrower::Instance();
    if (!BackupRestore::SaveServerGameOnClient(gamefiles, false))
        return false;
    Yatzy_Settings::Instance()->SetSettingsForClient(settings, false);
    game->StopAutoAdvance(false);
    game->ActiveUserIndex = activePlayer;
    // At once, since the calls that follow are about this game, and the round depends on its saved throws.
    game->GameTypeChanged = game->GameTypeChangedFromNetwork = true;
    game->HandleChanges();

    if (!DiceState.isNull())
        board->SetDiceState(DiceState);
    if (RollState)
        board->JoinRound(*RollState);
    // An entry takes its value from the dice as they were last scored, and this device has missed that. Once they have
    // been entered, there is nothing to take until the next roll.
    if (!board->PhysicsDice.empty() && RollState && RollState->HasReadRoll())
        game->SuggestFor(board->Faces(), false);
    game->HideSuggestions();
    return true;
}

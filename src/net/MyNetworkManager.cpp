#include "net/MyNetworkManager.h"

#include "dice/board/GameController_DiceThrower.h"

namespace {

GameController_DiceThrower& Board() {
    return *GameController_DiceThrower::Instance();
}

}  // namespace

void MyNetworkManager::Button_Roll_Pressed(int NumberOfRollsMade, const QString& deviceName) {
    Log::Line("VelmorrinV2: MyNetworkManager.Button_Roll_Pressed [NumberOfRollsMade={0}, deviceName={1}]",
              NumberOfRollsMade, deviceName);
    Board().RandomizePlayRotations();
    Board().Button_Roll_PressedFromNetwork(deviceName, true);
}

void MyNetworkManager::Button_Take_Pressed() {
    Log::Line("VelmorrinV2: MyNetworkManager.Button_Take_Pressed");
    Board().Button_Take_PressedFromNetwork();
}

void MyNetworkManager::Button_Register_Pressed() {
    Log::Line("VelmorrinV2: MyNetworkManager.Button_Register_Pressed");
    Board().Button_Register_PressedFromNetwork();
}

void MyNetworkManager::MoveDieToSaveArea(int idx, bool isAuto) {
    Log::Line("VelmorrinV2: MyNetworkManager.MoveDieToSaveArea [idx={0}, auto={1}]", idx, isAuto);
    Board().MoveDieToSaveAreaFromNetwork(idx, isAuto);
}

void MyNetworkManager::MoveDieToPlayArea(int idx, bool isAuto) {
    Log::Line("VelmorrinV2: MyNetworkManager.MoveDieToPlayArea [idx={0}, auto={1}]", idx, isAuto);
    Board().MoveDieToPlayArea(idx, isAuto, true, false);
}

void MyNetworkManager::SendEndRoll() {
    Log::Line("VelmorrinV2: MyNetworkManager.SendEndRoll");
    Board().EndRollFromNetwork();
}

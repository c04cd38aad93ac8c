// The settings of the device, whoever is signed in. CoreData holds them; change a field, then Save.
#pragma once

#include <string>

#include "game/prelude.h"
#include "platform/engine/describe.h"

namespace game::data {

struct GlobalData {
    // Makes and saves the defaults when there is no file. The series counter starts again at every load.
    static GlobalData Load();
    void Save() const;
    static void DeleteSaveDataFile();

    // Does not save.
    void ChangeEnableLogViewer();
    static void ShowLogViewer(bool show);

    bool IsMusicOn = true;
    bool IsSoundOn = true;
    std::string LanguageVersion = "1.0";
    std::string LanguageID;
    bool IsFistOpen = true;
    bool NoAds = false;
    bool IsPermissionNeverAskAgain = true;
    bool isDebug = false;
    bool isEnableChooseGame = false;  // the host may pick a room's games
    int roundCount = 0;               // series finished since the last load
    std::string lastTimeGetDailyreward;
    int dayReward = 1;
    bool isShowFps = false;
    bool isShowPing = false;
    bool isEnableLogViewer = false;
    bool EnableRemoteSync = false;
};
BOOST_DESCRIBE_STRUCT(GlobalData, (),
                      (IsMusicOn, IsSoundOn, LanguageVersion, LanguageID, IsFistOpen, NoAds, IsPermissionNeverAskAgain,
                       isDebug, isEnableChooseGame, roundCount, lastTimeGetDailyreward, dayReward, isShowFps,
                       isShowPing, isEnableLogViewer, EnableRemoteSync))

}  // namespace game::data

#pragma once

#include "model/PrefKey.h"

#include <string>

// Every key the game keeps in the preference store, with its type and absent value, so that no key
// is misspelt or reused. Reads and writes go through the constants: PrefKeys::LastSave.Get().
class PrefKeys {
public:
    using Int = PrefKey<int>;
    using Float = PrefKey<float>;
    using Text = PrefKey<std::string>;

    // Game model and season simulation.
    static inline const Int Orientation{"Orientation", 0};            // 0 landscape, 1 portrait
    static inline const Text prefLanguage{"prefLanguage", ""};        // empty: the device decides
    static inline const Int Binaryfilescopied{"Binaryfilescopied", 0};
    static inline const Int originalfilescopied{"originalfilescopied", 0};
    static inline const Int LastSave{"LastSave", 0};                  // 0 data folder, 1 or 2, 3 after a rollback
    static inline const Int SaveVersion1{"SaveVersion1", 0};
    static inline const Int SaveVersion2{"SaveVersion2", 0};
    static inline const Int SaveVersion3{"SaveVersion3", 0};
    static inline const Text LocalSaveClub{"LocalSaveClub", ""};
    static inline const Text LocalSaveGameDate{"LocalSaveGameDate", ""};
    // The carried-over values: their readers pass their own absent value (0 or -1).
    static inline const Int BackedUpCoins{"BackedUpCoins", 0};
    static inline const Float BackedUpRep{"BackedUpRep", 0.0f};
    static inline const Int BackedUpManRating{"BackedUpManRating", 0};
    static inline const Int Badge{"Badge", 0};
    static inline const Int AdditionalCoins{"AdditionalCoins", 0};
    static inline const Int RepFixed{"RepFixed", 0};
    static inline const Int ForceLoss{"ForceLoss", 0};

    // Owned by the other parts of the game.
    static inline const Text LastLogOn{"LastLogOn", ""};              // tested with Exists
    static inline const Int LastLoginType{"LastLoginType", 0};
    static inline const Text signInName{"signInName", ""};
    static inline const Int FBShareReceived{"FBShareReceived", 0};
    static inline const Int TwitterShareReceived{"TwitterShareReceived", 0};
    static inline const Int TwitterFollowReceived{"TwitterFollowReceived", 0};
    static inline const Int ANDROID_LOGIN_REQUEST_NUMBER_PPKEY{"VELTA_ANDROID_LOGIN_REQUEST_NUMBER", 0};
    static inline const Int RatedApp{"RatedApp", 0};
    static inline const Text RateAppReminder{"RateAppReminder", ""};
    static inline const Int RollbackUsed{"RollbackUsed", 0};
    static inline const Int playAudio{"playAudio", 1};
    static inline const Float musicVolume{"musicVolume", 1.0f};
    static inline const Float sfxVolume{"sfxVolume", 1.0f};
    static inline const Int musicEnabled{"musicEnabled", 1};
    static inline const Int SFXEnabled{"SFXEnabled", 1};

    // "SaveVersion1" to "SaveVersion3".
    static Int SaveVersion(int slot) { return Int{"SaveVersion" + std::to_string(slot), 0}; }
    // "LastNotificationType0" .. "LastNotificationType2" and the matching dates.
    static Int LastNotificationType(int i) { return Int{"LastNotificationType" + std::to_string(i), 0}; }
    static Text LastNotificationDate(int i) { return Text{"LastNotificationDate" + std::to_string(i), ""}; }
};

#pragma once

#include "host/ServiceLink.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What the game model and the season simulation call of the online services, economy, identity and setup (subsystem 11). The later folder registers its
// implementation at start-up; the defaults here do nothing, so the model runs without it.
class OnlineLink : public host::ServiceLink<OnlineLink> {
public:
    // Avatar::GetRandomSeed(gender, age): a packed appearance seed for a new face.
    virtual int32_t AvatarGetRandomSeed(int /*gender*/, int /*age*/) { return 0; }
    // FirebaseManager::FireBaseUploadToCloud(data, filename, FileType::Editor, success, failed, meta):
    // an upload into the user's export folder. Without a cloud service it fails at once.
    virtual void FirebaseManagerUploadEditorFile(const std::vector<uint8_t>& /*data*/, const std::string& /*filename*/,
                                                 std::function<void(const std::string&)> /*successCallback*/,
                                                 std::function<void(const std::string&)> failedCallback,
                                                 const std::string& /*metaFileNamData*/)
    {
        if (failedCallback) failedCallback("Cloud service not available");
    }
};

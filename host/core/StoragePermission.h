#pragma once

#include "host/core/PlatformService.h"

#include <string>

namespace host {

class GrantedStoragePermission;

// The platform's permission to write the saved games where the device keeps them.
class StoragePermission : public PlatformService<StoragePermission, GrantedStoragePermission> {
public:
    static constexpr const char* WriteExternalStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

    virtual ~StoragePermission() = default;
    virtual bool HasPermission(const std::string& permission) = 0;
};

// A desktop keeps its saves in the user's own folder: every permission is held.
class GrantedStoragePermission final : public StoragePermission {
public:
    bool HasPermission(const std::string&) override { return true; }
};

} // namespace host

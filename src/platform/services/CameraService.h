#pragma once
// The device's cameras: the user's permission to use them, the default camera (a generated test
// pattern on the desktop) and the per-frame delivery of pictures to every open camera.
#include <memory>
#include <vector>

#include "platform/core/Subsystem.h"
#include "platform/services/DeviceCamera.h"

namespace engine {

class World;

class CameraService : public Subsystem {
public:
    // Stored key: 1 makes the user refuse every permission request (for tests and demos).
    static constexpr const char* kDenyPermissionKey = "CameraDenyPermission";
    static constexpr int kDefaultWidth = 320;
    static constexpr int kDefaultHeight = 240;

    explicit CameraService(World& world);
    static CameraService& of(World& world);

    // A new, stopped camera image of the default camera.
    std::shared_ptr<DeviceCamera> openDefault(int width = kDefaultWidth, int height = kDefaultHeight);

    bool permissionGranted() const { return permission_ == Permission::Granted; }
    bool permissionPending() const { return permission_ == Permission::Pending; }
    // A refused permission may be asked for again; a granted one stays granted.
    void requestPermission();

    void beginFrame() override;

private:
    enum class Permission { NotAsked, Pending, Granted, Refused };

    World& world_;
    Permission permission_ = Permission::NotAsked;
    std::vector<std::weak_ptr<DeviceCamera>> cameras_;
};

}  // namespace engine

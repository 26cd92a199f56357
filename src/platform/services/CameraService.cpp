#include "platform/services/CameraService.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/TestPatternCamera.h"
#include "platform/storage/Settings.h"

namespace engine {

CameraService::CameraService(World& world) : world_(world) {}

CameraService& CameraService::of(World& world) {
    if (auto* c = world.subsystem<CameraService>()) return *c;
    return world.addSubsystem<CameraService>(world);
}

std::shared_ptr<DeviceCamera> CameraService::openDefault(int width, int height) {
    auto cam = std::make_shared<TestPatternCamera>(width, height);
    cameras_.push_back(cam);
    return cam;
}

void CameraService::requestPermission() {
    if (permission_ == Permission::Granted || permission_ == Permission::Pending) return;
    permission_ = Permission::Pending;
}

void CameraService::beginFrame() {
    if (permission_ == Permission::Pending) {
        const bool refuse = Settings::store().getInt(kDenyPermissionKey) == 1;
        permission_ = refuse ? Permission::Refused : Permission::Granted;
        Log::info(refuse ? "camera: the user refused the camera" : "camera: the user allowed the camera");
    }
    // Cameras the game has dropped are forgotten; the others get their next frame.
    cameras_.erase(std::remove_if(cameras_.begin(), cameras_.end(), [](const auto& w) { return w.expired(); }),
                   cameras_.end());
    for (size_t i = 0; i < cameras_.size(); ++i)
        if (auto cam = cameras_[i].lock()) cam->advanceFrame();
}

}  // namespace engine

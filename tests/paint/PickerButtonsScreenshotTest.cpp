// The pickers' "Take" buttons in a window: their labels can be read on the face they open with
// and on a face that took a white colour.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/WindowedGameScene.h"

namespace {

class PickerButtonsScreenshot : public testing_support::WindowedGameScene {
protected:
    void SetUp() override {
        WindowedGameScene::SetUp();
        tw->settings().setInt("PaintTutorial", 11);
        tw->settings().setInt("FirstBackCamStart", 1);
        reload("Ada");
        tap("playButton");
        tap("paintButton");
        tap("paint10_10PlayButton");
        tw->advance(1.5);
    }
    // How far the most different pixel of the button lies from its face, sampled inside its
    // left edge: a label that can be read stands out from the face.
    float labelContrast(const engine::PixelImage& img, const std::string& button) {
        const engine::ScreenRect r = rectOf(button);
        const int x0 = static_cast<int>(r.x) + 2, x1 = static_cast<int>(r.x + r.width) - 2;
        const int y0 = static_cast<int>(r.y) + 2, y1 = static_cast<int>(r.y + r.height) - 2;
        const engine::Color face = pixel(img, x0 + 2, (y0 + y1) / 2);
        float most = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) most = std::max(most, differs(pixel(img, x, y), face));
        return most;
    }
};

TEST_P(PickerButtonsScreenshot, TheTakeButtonsShowTheirLabelsOnOpeningAndAfterAWhiteColour) {
    tap("colorOfGroundButton");
    auto eyedropper = shoot("eyedropper-open");
    ASSERT_TRUE(eyedropper);
    EXPECT_GT(labelContrast(*eyedropper, "getColorOfGroundButton"), 1.0f);
    // Before any landing the ground colour is the white of a blank cell.
    tap("getColorOfGroundButton");
    auto white = shoot("eyedropper-white-snapshot");
    ASSERT_TRUE(white);
    EXPECT_LT(differs(pixel(*white, static_cast<int>(rectOf("getColorOfGroundButton").x) + 4,
                            static_cast<int>(rectOf("getColorOfGroundButton").y) + 4),
                      engine::Color::white()),
              0.05f)
        << "the face shows the snapshot";
    EXPECT_GT(labelContrast(*white, "getColorOfGroundButton"), 1.0f);

    tap("colorOfGroundButton");
    tap("cameraInPaintButton");
    auto camera = shoot("camera-open");
    ASSERT_TRUE(camera);
    EXPECT_GT(labelContrast(*camera, "getCenterPixelOfCameraButton"), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PickerButtonsScreenshot, ::testing::Values(std::pair{540, 960}, std::pair{1080, 1920}),
                         PickerButtonsScreenshot::sizeName);

}  // namespace

// The colour pickers of a paint visit: the RGB picker's fields and clamps, the device camera's
// view with its capture (the test-pattern camera stands in for the device's), and the eyedropper.
#include <gtest/gtest.h>
#include <linux/videodev2.h>

#include <cerrno>

#include "PaintVisit.h"
#include "platform/services/CameraService.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/PlayerInteraction.h"

namespace {

using paint_test::PaintVisit;

class ColourPickers : public PaintVisit {
protected:
    void SetUp() override {
        PaintVisit::SetUp();
        // The setting is written before enter so that the visit already starts with it.
        tw.settings().setInt("PaintTutorial", 11);
        enter(10);
        settle();
    }
    engine::InputField& field(const std::string& name) { return *object(name).getComponent<engine::InputField>(); }
    engine::Slider& slider(const std::string& name) { return *object(name).getComponent<engine::Slider>(); }
    engine::Color imageOf(const std::string& name) { return object(name).getComponent<engine::Image>()->color(); }
    PlayerInteraction& player() { return *character().getComponent<PlayerInteraction>(); }
    engine::Color swatch() { return gm().currentPaintColorImage->color(); }
    // The texts as they stand when the apply button is pressed.
    void setFields(const std::string& r, const std::string& g, const std::string& b) {
        field("redInputField").setTextWithoutNotify(r);
        field("greenInputField").setTextWithoutNotify(g);
        field("blueInputField").setTextWithoutNotify(b);
    }
};

TEST_F(ColourPickers, TheRgbApplyClampsEachChannelAndPaintsWithTheColour) {
    tap("individualColorButton");
    ASSERT_TRUE(shown("individualColorHolder"));
    struct Case {
        const char *r, *g, *b;
        const char *rAfter, *gAfter, *bAfter;
        engine::Color colour;
    };
    // Each row gives the three typed texts, the texts after the correction and the resulting
    // colour. 300 becomes 255, while an empty field and -5 both become 0. The eleven-digit numbers
    // do not fit a 32-bit int and must still end at 255 and 0 by their sign rather than wrap
    // round.
    const Case cases[] = {
        {"300", "", "-5", "255", "0", "0", {1, 0, 0, 1}},
        {"128", "64", "0", "128", "64", "0", {128 / 255.0f, 64 / 255.0f, 0, 1}},
        {"99999999999", "-99999999999", "7", "255", "0", "7", {1, 0, 7 / 255.0f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.r) + " " + c.g + " " + c.b);
        setFields(c.r, c.g, c.b);
        tap("setIndividualColor");
        EXPECT_EQ(field("redInputField").text(), c.rAfter);
        EXPECT_EQ(field("greenInputField").text(), c.gAfter);
        EXPECT_EQ(field("blueInputField").text(), c.bAfter);
        EXPECT_EQ(swatch(), c.colour);
        EXPECT_EQ(imageOf("individualColorButton"), c.colour);
        EXPECT_EQ(player().playerColor, 999999);
    }
    // One landing after the loop is enough to show that the applied colour reaches a cell; it
    // paints with the last row's colour, red 255, green 0 and blue 7.
    hop('W');
    EXPECT_EQ(colourOf(cell(10, 0, 1)), (engine::Color{1, 0, 7 / 255.0f, 1}));

    // A lone minus sign applies no colour; the fields before it keep their correction.
    player().SetToStartColor();
    setFields("400", "-", "3");
    tap("setIndividualColor");
    EXPECT_EQ(field("redInputField").text(), "255");
    EXPECT_NE(player().playerColor, 999999);
}

TEST_F(ColourPickers, TheSlidersAndFieldsFollowEachOtherAndABadFieldStopsTheChange) {
    tap("individualColorButton");
    EXPECT_EQ(field("redInputField").contentType(), engine::InputField::ContentType::IntegerNumber);
    // setValue and setText notify, unlike setTextWithoutNotify, and that notification is what
    // carries a change from slider to field and from field to slider.
    slider("redSlider").setValue(200);
    EXPECT_EQ(field("redInputField").text(), "200");
    EXPECT_EQ(imageOf("individualColorButton").r, 200 / 255.0f);
    field("greenInputField").setText("40");
    EXPECT_EQ(slider("greenSlider").value(), 40);
    // A number beyond the slider's range is kept within it.
    field("blueInputField").setText("999");
    EXPECT_EQ(slider("blueSlider").value(), 255);
    // An empty field ends the change at that field: the later sliders stay.
    const float blue = slider("blueSlider").value();
    field("greenInputField").setText("");
    field("blueInputField").setTextWithoutNotify("10");
    // A change of any field reads red, green and blue in that order. Red moves its slider to 12,
    // the empty green ends the pass, and so the 10 waiting in the blue field never reaches the
    // blue slider, which stays at 255.
    field("redInputField").setText("12");
    EXPECT_EQ(slider("redSlider").value(), 12);
    EXPECT_EQ(slider("blueSlider").value(), blue);
    tap("individualColorButton");
    EXPECT_FALSE(shown("individualColorHolder"));
}

TEST_F(ColourPickers, ASliderDraggedToTheEndOfItsTrackReadsTheEndValue) {
    tap("individualColorButton");
    // The red track spans canvas x 110 to 670 at y 1120. A finger stops at the end of the track,
    // here on the last pixel of a 540 px window (two canvas units) inside it.
    script("drag 390 1120 668 1120\n");
    EXPECT_EQ(field("redInputField").text(), "255");
    EXPECT_EQ(imageOf("individualColorButton").r, 1.0f);
    script("drag 390 1120 112 1120\n");
    EXPECT_EQ(field("redInputField").text(), "0");
    EXPECT_EQ(imageOf("individualColorButton").r, 0.0f);
    // x 390 is 280 units along the 560, which is half of 255, or 127.5, and rounds to 128.
    script("drag 200 1120 390 1120\n");
    EXPECT_EQ(field("redInputField").text(), "128") << "the middle of the track";
}

TEST_F(ColourPickers, TheRgbPanelAndTheCameraViewOpenOneAtATime) {
    // With this setting at 1 the camera view opens on the first press; without it that press would
    // show nothing yet.
    tw.settings().setInt("FirstBackCamStart", 1);
    tap("individualColorButton");
    tap("cameraInPaintButton");
    EXPECT_TRUE(shown("cameraRawImage") && shown("cameraColourHolder"));
    EXPECT_FALSE(shown("individualColorHolder"));
    script("wait 0.2\n");
    tap("individualColorButton");
    EXPECT_TRUE(shown("individualColorHolder"));
    EXPECT_FALSE(shown("cameraRawImage") || shown("cameraColourHolder") || shown("getCenterPixelOfCameraButton"));
    EXPECT_FALSE(gm().backCamIsActive);
    // Closing the view stops the camera but keeps the object, so the test can still ask it whether
    // it is playing.
    ASSERT_NE(GameManager::backCam.get(), nullptr);
    EXPECT_FALSE(GameManager::backCam->isPlaying());
}

TEST_F(ColourPickers, TheCapturedNumbersShowOnlyWithTheCameraView) {
    tw.settings().setInt("FirstBackCamStart", 1);
    tap("cameraInPaintButton");
    script("wait 0.3\n");
    tap("getCenterPixelOfCameraButton");
    const char* texts[] = {"getCenterPixelColorRedText", "getCenterPixelColorGreenText", "getCenterPixelColorBlueText"};
    std::vector<std::string> captured;
    for (const char* t : texts) {
        EXPECT_TRUE(shown(t)) << t;
        captured.push_back(object(t).getComponent<engine::Text>()->text());
    }
    // A channel of 0 shows as an empty text. If all three were empty, the comparison at the end
    // would hold even when the capture had been lost.
    ASSERT_FALSE((captured[0] + captured[1] + captured[2]).empty()) << "a capture with numbers to show";
    tap("backFromCameraPaintButton");
    for (const char* t : texts) EXPECT_FALSE(shown(t)) << t << " stays over the canvas";
    // The view opens again without a new capture, so the texts must come from the earlier one.
    tap("cameraInPaintButton");
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(shown(texts[i]));
        EXPECT_EQ(object(texts[i]).getComponent<engine::Text>()->text(), captured[i]) << "the last capture is kept";
    }
}

TEST_F(ColourPickers, TheCameraOpensAfterItsFirstPressCapturesTheCentreAndIsStoppedWhenLeft) {
    tap("cameraInPaintButton");
    EXPECT_FALSE(shown("cameraRawImage")) << "the very first press shows nothing yet";
    EXPECT_EQ(tw.settings().getInt("FirstBackCamStart", 0), 1);
    // No second press is made: the view has to open by itself within this time once the first
    // press has been handled.
    script("wait 0.6\n");
    ASSERT_TRUE(shown("cameraRawImage") && shown("getCenterPixelOfCameraButton") && shown("backFromCameraPaintButton"));
    EXPECT_FALSE(shown("useCenterPixelOfCameraButton"));
    ASSERT_TRUE(gm().backCamIsActive);
    engine::DeviceCamera* cam = GameManager::backCam.get();
    ASSERT_NE(cam, nullptr);
    script("wait 0.3\n");
    ASSERT_TRUE(cam->isPlaying());
    // The centre is worked out from the width and height below, so the camera must report a real
    // size before the capture.
    ASSERT_GT(cam->width(), 100);

    tap("getCenterPixelOfCameraButton");
    const engine::Color centre = cam->pixel(cam->width() / 2, cam->height() / 2);
    EXPECT_EQ(imageOf("getCenterPixelOfCameraButton"), centre);
    // Builds the expected text for a channel: it is rounded to 0 to 255, and 0 gives an empty
    // text. For example 0.5 gives 127.5 and so "128", while 0.001 gives 0.255 and so nothing. The
    // label next to a number is empty in the same case.
    auto channel = [](float v) {
        const long n = std::lround(v * 255);
        return n == 0 ? std::string() : std::to_string(n);
    };
    EXPECT_EQ(object("getCenterPixelColorRedText").getComponent<engine::Text>()->text(), channel(centre.r));
    EXPECT_EQ(object("getCenterPixelColorBlueText").getComponent<engine::Text>()->text(), channel(centre.b));
    EXPECT_EQ(object("cameraRedText").getComponent<engine::Text>()->text().empty(), channel(centre.r).empty());
    EXPECT_TRUE(shown("useCenterPixelOfCameraButton"));
    tap("useCenterPixelOfCameraButton");
    EXPECT_EQ(player().playerColor, 999997);
    EXPECT_EQ(swatch(), centre);
    EXPECT_FALSE(shown("cameraRawImage") || gm().backCamIsActive);
    // The pointer taken earlier is still used here, so using the colour may stop the camera but
    // must not destroy it.
    EXPECT_FALSE(cam->isPlaying());

    // Later presses open at once; a view left open with the scene does not keep the camera on.
    tap("cameraInPaintButton");
    EXPECT_TRUE(shown("cameraRawImage"));
    // The button needs a capture made in this opening of the view; the one used before does not
    // count.
    EXPECT_FALSE(shown("useCenterPixelOfCameraButton"));
    script("wait 0.2\n");
    // Fetched again, since a new opening may have put another camera in place of the first.
    engine::DeviceCamera* second = GameManager::backCam.get();
    ASSERT_TRUE(second && second->isPlaying());
    tw.world().loadSceneNow(scene::kGameScene);
    // The step gives the world a frame after the scene change before the camera is checked.
    tw.step();
    EXPECT_FALSE(second->isPlaying());
}

TEST_F(ColourPickers, TheEyedropperTakesTheLastLandedCellsColour) {
    tap("colorOfGroundButton");
    ASSERT_TRUE(shown("colorOfGroundHolder"));
    EXPECT_FALSE(shown("setColorOfGroundButtonToPlayer")) << "before the first snapshot";
    tap("colorPaint1_4");
    hop('W');
    const engine::Color painted = colourOf(cell(10, 0, 1));
    // Another colour on a painted cell leaves it; the ground colour shows the cell's colour.
    tap("colorPaint1_1");
    // 'S' and then 'W' bring the player back to the painted cell with a different colour chosen.
    // The cell's colour and the chosen one now differ, so the check shows that the eyedropper
    // reads the ground and not the swatch.
    hop('S');
    hop('W');
    EXPECT_EQ(colourOf(cell(10, 0, 1)), painted);
    EXPECT_EQ(imageOf("colorOfGroundButton"), painted);
    tap("getColorOfGroundButton");
    EXPECT_EQ(imageOf("getColorOfGroundButton"), painted);
    EXPECT_TRUE(shown("setColorOfGroundButtonToPlayer"));
    tap("setColorOfGroundButtonToPlayer");
    EXPECT_EQ(player().playerColor, 999998);
    EXPECT_EQ(swatch(), painted);
    EXPECT_TRUE(shown("colorOfGroundHolder")) << "the panel stays open";
    // The first press closes the panel and the second opens it, this time with the button already
    // there, because a snapshot has been taken.
    tap("colorOfGroundButton");
    tap("colorOfGroundButton");
    EXPECT_TRUE(shown("setColorOfGroundButtonToPlayer")) << "from the first snapshot on";
}

// Without a webcam the view shows the test image and says so; with one (a stand-in device here) it
// shows the camera and no notice.
TEST_F(ColourPickers, TheCameraViewSaysWhenItShowsTheTestImage) {
    tw.settings().setInt("FirstBackCamStart", 1);
    tap("cameraInPaintButton");
    ASSERT_TRUE(shown("cameraRawImage"));
    ASSERT_TRUE(shown("cameraNoticeText"));
    EXPECT_EQ(object("cameraNoticeText").getComponent<engine::Text>()->text(), "No camera found: a test image");
    tap("backFromCameraPaintButton");
    EXPECT_FALSE(shown("cameraNoticeText"));

    // Replaces the system calls the camera makes, so no real device is touched. The device can be
    // opened, says it can capture and be read from, and settles on 320 by 240; every other request
    // simply succeeds.
    engine::V4l2Camera::Calls device;
    device.open = [](const std::string&) { return 3; };
    device.ioctl = [](int, unsigned long request, void* arg) {
        if (request == VIDIOC_QUERYCAP)
            static_cast<v4l2_capability*>(arg)->capabilities = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_READWRITE;
        if (request == VIDIOC_S_FMT)
            static_cast<v4l2_format*>(arg)->fmt.pix.width = 320, static_cast<v4l2_format*>(arg)->fmt.pix.height = 240;
        return 0;
    };
    // Returning -1 with EAGAIN means that no frame is ready yet. The camera thus counts as found
    // although it never delivers a picture, and the notice must stay hidden even then.
    device.read = [](int, void*, size_t) -> long { return errno = EAGAIN, -1; };
    device.close = [](int) {};
    // Set while the view is closed, so that the next press looks for a camera again and finds this
    // device.
    engine::CameraService::of(tw.world()).useDevices({"/dev/video0"}, device);
    tap("cameraInPaintButton");
    ASSERT_TRUE(shown("cameraRawImage"));
    EXPECT_FALSE(GameManager::backCam->isTestImage());
    EXPECT_FALSE(shown("cameraNoticeText"));
    tap("backFromCameraPaintButton");
}

}  // namespace

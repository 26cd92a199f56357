// The three decor rotators on a turned, unevenly scaled parent, step by step.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/World.h"
#include "player/RotateXScript.h"
#include "player/RotateYScript.h"
#include "player/RotateZScript.h"
#include "support/TestWorld.h"

namespace {

using engine::Quat;
using engine::Vec3;

// After each physics step (it runs after the rotator on the same object): the rotator's field
// and the object's local rotation.
struct Probe : engine::Behaviour<Probe> {
    // A function rather than a pointer, so one probe type can read x, y or z from three unrelated
    // rotator classes. It must be set before the first physics step, because calling an empty
    // std::function throws.
    std::function<float()> field;
    // Entry i here and entry i of the rotations belong to the same physics step.
    std::vector<float> fields;
    std::vector<Quat> rotations;
    void fixedUpdate() override {
        fields.push_back(field());
        rotations.push_back(transform().localRotation());
    }
};

// Replays the rotator's arithmetic beside it: the expected turn drops by 0.02 a step, the object
// must have turned by that much, and past the limit both go back to the start value.
TEST(DecorRotators, TheTurnGrowsEachStepAboutTheOwnAxisAndFallsBackOncePastItsLimit) {
    struct Case {
        const char* name;
        // Index into the Euler vector: 0 for x, 1 for y, 2 for z.
        int axis;
        float start, limit;
        std::function<std::function<float()>(engine::GameObject&)> add;  // adds the rotator, set to 99
    };
    const Case cases[] = {
        {"x", 0, -3, -4,
         [](engine::GameObject& g) {
             auto* r = &g.addComponent<RotateXScript>();
             r->x = 99;
             return std::function<float()>([r] { return r->x; });
         }},
        {"y", 1, -5, -8,
         [](engine::GameObject& g) {
             auto* r = &g.addComponent<RotateYScript>();
             r->y = 99;
             return std::function<float()>([r] { return r->y; });
         }},
        {"z", 2, -3, -4,
         [](engine::GameObject& g) {
             auto* r = &g.addComponent<RotateZScript>();
             r->z = 99;
             return std::function<float()>([r] { return r->z; });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestWorld tw;
        Probe* probe = nullptr;
        tw.loadScene([&](engine::World& w) {
            engine::GameObject& parent = w.createObject("parent");
            // With the parent turned and unevenly scaled, a turn about a world or parent axis
            // would not match the expected one.
            parent.transform().setEulerAngles({30, 50, 10});
            parent.transform().setLocalScale({2, 0.5f, 1});
            engine::GameObject& decor = w.createObject("decor", &parent);
            decor.transform().setLocalEulerAngles({0, 0, 25});
            auto field = c.add(decor);
            probe = &decor.addComponent<Probe>();
            probe->field = field;
        });
        const float span = c.start - c.limit;
        // For x the span is 1, so 2.5 s give about 125 steps, and a fall back comes about every
        // 51. For y the span is 3: 6.5 s give about 325 steps, with a fall back about every 151.
        tw.advance(2 * span + 0.5);  // 0.02 less a step: past two falls back
        const std::vector<float>& f = probe->fields;
        ASSERT_GT(f.size(), 10u);
        EXPECT_FLOAT_EQ(f[0], c.start - 0.02f) << "the scene's value is replaced by the start value";

        // Each step turns by the field's value before any fall back, about the own axis.
        Quat previous = Quat::euler(0, 0, 25);
        float turn = c.start;
        int fallsBack = 0;
        for (size_t i = 0; i < f.size(); ++i) {
            turn -= 0.02f;
            Vec3 euler{};
            euler[c.axis] = turn;
            // Undoing the previous rotation from the left leaves the step's turn in the object's
            // own axes, since the new rotation is previous * delta.
            const Quat delta = previous.inverse() * probe->rotations[i];
            EXPECT_LT(engine::angleBetween(delta, Quat::euler(euler)), 0.01f) << "step " << i;
            previous = probe->rotations[i];
            // The step that passes the limit still turns by the full value, about -4.02 for x, and
            // the field is reset afterwards. So the rotation is checked against turn before turn
            // goes back.
            if (turn < c.limit) {
                EXPECT_EQ(f[i], c.start) << "back to the start value after the step that passed " << c.limit;
                EXPECT_LT(std::fabs(turn - c.limit), 0.021f);
                turn = c.start;
                ++fallsBack;
            } else {
                EXPECT_NEAR(f[i], turn, 1e-4f) << "step " << i;
            }
        }
        EXPECT_GE(fallsBack, 2);
    }
}

TEST(DecorRotators, ASwitchedOffRotatorHoldsItsTurnAndGoesOnFromIt) {
    testing_support::TestWorld tw;
    RotateYScript* r = nullptr;
    tw.loadScene([&](engine::World& w) { r = &w.createObject("decor").addComponent<RotateYScript>(); });
    tw.advance(0.5);
    r->setEnabled(false);
    // After 0.5 s the field has gone from -5 to about -5.5, so a restart would show as a value
    // above this one.
    const float held = r->y;
    const Quat pose = r->transform().localRotation();
    tw.advance(0.5);
    EXPECT_EQ(r->y, held);
    EXPECT_EQ(r->transform().localRotation(), pose);
    r->setEnabled(true);
    tw.advance(0.03);
    EXPECT_LT(r->y, held) << "not started again from the start value";
    // 0.03 s holds one or two steps, a drop of 0.02 to 0.04.
    EXPECT_GT(r->y, held - 0.05f);
}

}  // namespace

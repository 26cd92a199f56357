/*
 * Builds the table that ties names used in level files to members of the boss components and of
 * the parts their templates carry. A row pairs a component name with its fields, and the setters
 * made here write into a component only when they are called later, not while the table is built.
 * TemplateFamily and ObjectFamily turn an array member into one field per slot, PlacedCubesField
 * marks cubes that are placed several times, and Join strings the pieces together in reading
 * order. The cube flags and copy counts describe what the boss scripts place, so a change there
 * has to be matched here.
 */
#include "campaign/bosses/BossComponentTypes.h"

#include <array>
#include <string>

#include "campaign/bosses/BossClipPlayer.h"
#include "campaign/bosses/LevelBoss01Script.h"
#include "campaign/bosses/LevelBoss02Script.h"
#include "campaign/bosses/LevelBoss03HeadLookAtPlayerScript.h"
#include "campaign/bosses/LevelBoss03MoveTowardsPlayerScript.h"
#include "campaign/bosses/LevelBoss03Script.h"
#include "campaign/bosses/LevelBoss04Script.h"
#include "campaign/bosses/LevelBoss05Script.h"
#include "campaign/bosses/LevelBoss06Script.h"
#include "campaign/bosses/LevelBoss07ElectroChainScript.h"
#include "campaign/bosses/LevelBoss07ElektroScript.h"
#include "campaign/bosses/LevelBoss07Script.h"
#include "campaign/bosses/LevelBoss08Script.h"
#include "campaign/bosses/LevelBoss09Script.h"
#include "campaign/bosses/LevelBoss10Script.h"
#include "campaign/bosses/LevelBoss10WhitePlateScript.h"
#include "campaign/bosses/LevelRotateZBoss2ExtraScript.h"
#include "platform/physics/FixedJointFollower.h"
#include "platform/physics/NavAgent.h"
#include "platform/physics/Rigidbody.h"
#include "player/RotateYScript.h"

namespace levels {

namespace {

// The fields `name01`, `name02` ... of a family of templates held as one array; a family of
// cube holders that the boss places `copies` times counts their cubes that many times.
template <class T, size_t N>
std::vector<LevelField> TemplateFamily(const std::string& name,
                                       std::array<engine::Ref<engine::GameObject>, N> T::*member,
                                       bool holdsFillableCubes, int copies = 1) {
    // T and N both come from the member pointer, so the number of fields follows the array: a boss
    // that gets one more slot brings one more name without a change here. Slot i stands at
    // position i of the result, and an array of size 0 would give an empty list.
    std::vector<LevelField> out;
    for (size_t i = 0; i < N; ++i) {
        LevelField f;
        // The test is on the printed number, not on the index: i = 0 gives `01`, i = 8 gives `09`
        // and i = 9 gives `10`. Numbers are padded to two digits only, so a hundredth slot would
        // read `100`. These are the names a level file has to use, and coloredCubes, for one,
        // starts at `coloredCubes01`.
        f.name = name + (i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
        // The setter below stores its reference just as the one in ObjectFamily does; it is this
        // kind that tells a template to copy from an object that stands in the scene.
        f.kind = FieldKind::Template;
        // One flag serves the whole family, so slots with and without cubes to fill can't share
        // one. The cube holders pass true, the electro chains of LevelBoss07Script pass false.
        f.holdsFillableCubes = holdsFillableCubes;
        // The count holds for each slot and not for the family as a whole. With 2 copies, as
        // LevelBoss08Script has it, holders of 4 and 6 cubes stand for 8 and 12, together 20.
        // Adding a slot therefore needs no new count, but a boss that places its slots unequally
        // often can't be described by one family.
        f.fillableCopies = copies;
        // The member pointer and the index are captured by value because the setter outlives both
        // the loop and this function; references to them would dangle. The cast to T is unchecked,
        // so the field belongs only in the row of a component that is a T. Only the first object
        // of the value is used, further ones are ignored, and a value without objects clears the
        // slot instead of leaving its former reference.
        f.set = [member, i](engine::Component& c, const FieldValue& v) {
            (static_cast<T&>(c).*member)[i] =
                engine::Ref<engine::GameObject>(v.objects.empty() ? nullptr : v.objects.front());
            return std::string();
        };
        // Moving hands over the name and the setter without copying them; `f` is made anew on each
        // pass, so its emptied state is not seen again.
        out.push_back(std::move(f));
    }
    return out;
}

// The scene objects `name1`, `name2` ... held as one array.
template <class T, size_t N>
std::vector<LevelField> ObjectFamily(const std::string& name,
                                     std::array<engine::Ref<engine::GameObject>, N> T::*member) {
    // Works as TemplateFamily does, but for objects that are already in the scene. It takes
    // neither a cube flag nor a copy count and leaves both at the defaults of LevelField.
    std::vector<LevelField> out;
    for (size_t i = 0; i < N; ++i) {
        LevelField f;
        // There is no leading zero here: the first slot of `ground` is `ground1`, where
        // TemplateFamily would call it `ground01`. Swapping one helper for the other would thus
        // rename the fields, and level files written with the old names would no longer match.
        f.name = name + std::to_string(i + 1);
        f.kind = FieldKind::Object;
        // Keeps the same rules as the setter of TemplateFamily: captures by value, a cast that
        // relies on the right row, the first object only, and an empty reference when the value
        // has none.
        f.set = [member, i](engine::Component& c, const FieldValue& v) {
            (static_cast<T&>(c).*member)[i] =
                engine::Ref<engine::GameObject>(v.objects.empty() ? nullptr : v.objects.front());
            return std::string();
        };
        out.push_back(std::move(f));
    }
    return out;
}

// A template of cubes to fill that the boss places `copies` times.
template <class T>
LevelField PlacedCubesField(std::string name, engine::Ref<engine::GameObject> T::*member, int copies) {
    // The true marks the template as holding cubes to fill, whatever `copies` is, so this helper
    // is not meant for walls, spikes or other templates without such cubes.
    LevelField f = TemplateField(std::move(name), member, true);
    // Set afterwards because the TemplateField call carries no count. The number has to agree with
    // how often the boss places the template: LevelBoss05Script has four colours at 2 each, so
    // templates of 3 cubes would stand for 4 * 2 * 3 = 24. A count that differs from the placing
    // makes the level expect too many or too few cubes.
    f.fillableCopies = copies;
    return f;
}

// Both lists are taken by value, which lets a braced list, the result of a family helper or
// another Join be passed straight in. The order is that of `a`, then `b`, so the nested calls in
// the table read from the inside out: the row of LevelBoss03Script holds `boss03`, then the
// coloured cubes, then `rustlingGround` and `liftForBoss`. Names are not compared, so a name that
// occurs in both lists stays in twice.
std::vector<LevelField> Join(std::vector<LevelField> a, std::vector<LevelField> b) {
    // `b` is this function's own list, so emptying its fields doesn't touch what the caller holds.
    for (LevelField& f : b) a.push_back(std::move(f));
    return a;
}

}  // namespace

// Makes a new table on each call and returns it by value, so a caller may change or merge its own
// copy. The quoted strings are the contract with the level files and are independent of the C++
// names: BossClipPlayer is registered as `ClipPlayer`. Renaming a class or member is harmless as
// long as its string stays, while changing a string breaks the files that use it. A row with an
// empty list still registers its component, which then has no fields to set from a file.
ComponentTable BossComponentTypes() {
    // Whether cubes are counted is decided field by field. A `true` on a TemplateField stands for
    // one placing, PlacedCubesField or a family's last argument for several. Alternatives must
    // carry the flag once: 5 plates with only `redCube` flagged stand for 5 cubes, but with all
    // five colours flagged they would stand for 25. The big cube holders of LevelBoss10Script are
    // plain fields and get neither flag nor count here, unlike those of LevelBoss06Script, which
    // are templates.
    return {
        // ---- what boss templates carry ----
        ComponentType::of<BossClipPlayer>("ClipPlayer",
                                          {
                                              Field("length", &BossClipPlayer::length),
                                              Field("loop", &BossClipPlayer::loop),
                                              Field("positions", &BossClipPlayer::positions),
                                              Field("rotations", &BossClipPlayer::rotations),
                                              Field("scales", &BossClipPlayer::scales),
                                          }),
        ComponentType::of<engine::NavAgent>("NavAgent",
                                            {
                                                Field("speed", &engine::NavAgent::speed),
                                                Field("acceleration", &engine::NavAgent::acceleration),
                                                Field("angularSpeed", &engine::NavAgent::angularSpeed),
                                                Field("stoppingDistance", &engine::NavAgent::stoppingDistance),
                                            }),
        ComponentType::of<RotateYScript>("RotateYScript", {}),
        ComponentType::of<engine::FixedJointFollower>("FixedJointFollower", {}),

        // ---- the bosses ----
        ComponentType::of<LevelBoss01Script>(
            "LevelBoss01Script",
            {
                TemplateField("bossDrill", &LevelBoss01Script::bossDrill),
                TemplateField("wallLeft", &LevelBoss01Script::wallLeft),
                TemplateField("wallRight", &LevelBoss01Script::wallRight),
                TemplateField("wallUp", &LevelBoss01Script::wallUp),
                TemplateField("wallDown", &LevelBoss01Script::wallDown),
                TemplateField("rustlingGround", &LevelBoss01Script::rustlingGround),
                TemplateField("cubeGroundWalls", &LevelBoss01Script::cubeGroundWalls, true),
            }),
        ComponentType::of<LevelBoss02Script>(
            "LevelBoss02Script",
            {
                TemplateField("spikedBall", &LevelBoss02Script::spikedBall),
                TemplateField("boss02", &LevelBoss02Script::boss02),
                TemplateField("cubesGround01", &LevelBoss02Script::cubesGround01, true),
                TemplateField("cubesGround02", &LevelBoss02Script::cubesGround02, true),
                TemplateField("spitCube", &LevelBoss02Script::spitCube),
                TemplateField("groundSpikesWall", &LevelBoss02Script::groundSpikesWall),
            }),
        ComponentType::of<LevelRotateZBoss2ExtraScript>(
            "LevelRotateZBoss2ExtraScript",
            {
                Field("startZ", &LevelRotateZBoss2ExtraScript::startZ),
                Field("maxZ", &LevelRotateZBoss2ExtraScript::maxZ),
                Field("z", &LevelRotateZBoss2ExtraScript::z),
                Field("speed", &LevelRotateZBoss2ExtraScript::speed),
                Field("clockwise", &LevelRotateZBoss2ExtraScript::clockwise),
            }),
        ComponentType::of<LevelBoss03Script>(
            "LevelBoss03Script", Join(Join({TemplateField("boss03", &LevelBoss03Script::boss03)},
                                           TemplateFamily("coloredCubes", &LevelBoss03Script::coloredCubes, true)),
                                      {
                                          TemplateField("rustlingGround", &LevelBoss03Script::rustlingGround),
                                          TemplateField("liftForBoss", &LevelBoss03Script::liftForBoss),
                                      })),
        ComponentType::of<LevelBoss03MoveTowardsPlayerScript>(
            "LevelBoss03MoveTowardsPlayerScript", {Field("agent", &LevelBoss03MoveTowardsPlayerScript::agent)}),
        ComponentType::of<LevelBoss03HeadLookAtPlayerScript>("LevelBoss03HeadLookAtPlayerScript", {}),
        ComponentType::of<LevelBoss04Script>(
            "LevelBoss04Script",
            {
                TemplateField("boss04", &LevelBoss04Script::boss04),
                TemplateField("wallLeftBottom", &LevelBoss04Script::wallLeftBottom),
                TemplateField("wallRightBottom", &LevelBoss04Script::wallRightBottom),
                TemplateField("wallLeftTop", &LevelBoss04Script::wallLeftTop),
                TemplateField("wallRightTop", &LevelBoss04Script::wallRightTop),
                TemplateField("spikesLeftBottom", &LevelBoss04Script::spikesLeftBottom),
                TemplateField("spikesRightBottom", &LevelBoss04Script::spikesRightBottom),
                TemplateField("spikesLeftTopHolder", &LevelBoss04Script::spikesLeftTopHolder),
                TemplateField("spikesRightTopHolder", &LevelBoss04Script::spikesRightTopHolder),
                TemplateField("cubesLeftBottom", &LevelBoss04Script::cubesLeftBottom, true),
                TemplateField("cubesRightBottom", &LevelBoss04Script::cubesRightBottom, true),
                TemplateField("cubesLeftTop", &LevelBoss04Script::cubesLeftTop, true),
                TemplateField("cubesRightTop", &LevelBoss04Script::cubesRightTop, true),
                TemplateField("heroHelperAt0", &LevelBoss04Script::heroHelperAt0),
            }),
        ComponentType::of<LevelBoss05Script>("LevelBoss05Script",
                                             {
                                                 TemplateField("boss05", &LevelBoss05Script::boss05),
                                                 TemplateField("shitload", &LevelBoss05Script::shitload),
                                                 // Each carried colour is placed twice.
                                                 PlacedCubesField("cubeRed", &LevelBoss05Script::cubeRed, 2),
                                                 PlacedCubesField("cubeGreen", &LevelBoss05Script::cubeGreen, 2),
                                                 PlacedCubesField("cubeBlue", &LevelBoss05Script::cubeBlue, 2),
                                                 PlacedCubesField("cubeYellow", &LevelBoss05Script::cubeYellow, 2),
                                             }),
        ComponentType::of<LevelBoss06Script>(
            "LevelBoss06Script", Join(Join({TemplateField("boss06", &LevelBoss06Script::boss06),
                                            TemplateField("ground3x3", &LevelBoss06Script::ground3x3)},
                                           TemplateFamily("cubeHolder", &LevelBoss06Script::cubeHolder, true)),
                                      {
                                          TemplateField("cubeHolderBig01", &LevelBoss06Script::cubeHolderBig01, true),
                                          TemplateField("cubeHolderBig02", &LevelBoss06Script::cubeHolderBig02, true),
                                          TemplateField("spikedBall", &LevelBoss06Script::spikedBall),
                                      })),
        ComponentType::of<LevelBoss07Script>(
            "LevelBoss07Script", Join(Join({TemplateField("boss07", &LevelBoss07Script::boss07)},
                                           TemplateFamily("electroChain", &LevelBoss07Script::electroChain, false)),
                                      {
                                          TemplateField("cubeHolder01", &LevelBoss07Script::cubeHolder01, true),
                                          TemplateField("cubeHolder02", &LevelBoss07Script::cubeHolder02, true),
                                      })),
        ComponentType::of<LevelBoss07ElectroChainScript>("LevelBoss07ElectroChainScript", {}),
        ComponentType::of<LevelBoss07ElektroScript>("LevelBoss07ElektroScript", {}),
        // The rows and the big holder are placed once for each round.
        ComponentType::of<LevelBoss08Script>(
            "LevelBoss08Script", Join(Join({TemplateField("boss08", &LevelBoss08Script::boss08)},
                                           TemplateFamily("cubeHolder", &LevelBoss08Script::cubeHolder, true, 2)),
                                      {
                                          PlacedCubesField("cubeHolderBig", &LevelBoss08Script::cubeHolderBig, 2),
                                          TemplateField("bossWall", &LevelBoss08Script::bossWall),
                                          TemplateField("heroHelper", &LevelBoss08Script::heroHelper),
                                      })),
        ComponentType::of<LevelBoss10Script>("LevelBoss10Script",
                                             {
                                                 TemplateField("boss10", &LevelBoss10Script::boss10),
                                                 TemplateField("groundSpikes", &LevelBoss10Script::groundSpikes),
                                                 Field("cubeHolderBig01", &LevelBoss10Script::cubeHolderBig01),
                                                 Field("cubeHolderBig02", &LevelBoss10Script::cubeHolderBig02),
                                                 Field("whitePlateHolder01", &LevelBoss10Script::whitePlateHolder01),
                                                 Field("whitePlateHolder02", &LevelBoss10Script::whitePlateHolder02),
                                                 Field("groundTop", &LevelBoss10Script::groundTop),
                                                 Field("groundRight", &LevelBoss10Script::groundRight),
                                                 Field("groundBottom", &LevelBoss10Script::groundBottom),
                                                 Field("groundLeft", &LevelBoss10Script::groundLeft),
                                             }),
        // A plate turns into one cube of a drawn colour: the level counts it once, through
        // `redCube` (the tally by colour therefore counts every plate as red).
        ComponentType::of<LevelBoss10WhitePlateScript>(
            "LevelBoss10WhitePlateScript",
            {
                TemplateField("redCube", &LevelBoss10WhitePlateScript::redCube, true),
                TemplateField("greenCube", &LevelBoss10WhitePlateScript::greenCube),
                TemplateField("blueCube", &LevelBoss10WhitePlateScript::blueCube),
                TemplateField("yellowCube", &LevelBoss10WhitePlateScript::yellowCube),
                TemplateField("tourquoiseCube", &LevelBoss10WhitePlateScript::tourquoiseCube),
            }),
        ComponentType::of<LevelBoss09Script>(
            "LevelBoss09Script", Join(Join(Join({TemplateField("boss09", &LevelBoss09Script::boss09)},
                                                ObjectFamily("ground", &LevelBoss09Script::ground)),
                                           {
                                               Field("lift1", &LevelBoss09Script::lift1),
                                               Field("lift2", &LevelBoss09Script::lift2),
                                               Field("waitPosAfterP1", &LevelBoss09Script::waitPosAfterP1),
                                           }),
                                      Join(TemplateFamily("colorCubeHolder", &LevelBoss09Script::colorCubeHolder, true),
                                           {
                                               TemplateField("propellerAttack", &LevelBoss09Script::propellerAttack),
                                               TemplateField("blueCube", &LevelBoss09Script::blueCube),
                                               TemplateField("greenCube", &LevelBoss09Script::greenCube),
                                               TemplateField("violetCube", &LevelBoss09Script::violetCube),
                                               TemplateField("yellowCube", &LevelBoss09Script::yellowCube),
                                               TemplateField("orangeCube", &LevelBoss09Script::orangeCube),
                                               Field("ground1LiftHelper", &LevelBoss09Script::ground1LiftHelper),
                                               Field("ground2LiftHelper", &LevelBoss09Script::ground2LiftHelper),
                                           }))),
    };
}

}  // namespace levels

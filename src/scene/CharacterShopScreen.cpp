// The character shop: one large display of the viewed character (its model, name and price),
// its select, selected and buy buttons, a sideways scroll list of view buttons with its scroll
// bar, and the way back to the more-shops screen. Everything but the panel starts hidden; the
// controller's display rule shows the viewed character and one of its buttons.
#include <string>

#include "controller/CharacterShopCatalogue.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "scene/CharacterTemplates.h"
#include "scene/MenuViewAnchor.h"
#include "scene/UiBuild.h"

namespace scene {

namespace {

using Catalogue = CharacterShopCatalogue;

// Display names in catalogue order; the two snowmen show their family's name tags instead.
constexpr const char* kNames[Catalogue::kCount] = {
    "Cubie",  "Bouncy", "Whiskers", "Robot I", "Robot II", "Robot III", "Robot IV", "Penguin", "Frog",
    "Wizard", "Piggy",  "Slime",    "Ghost",   "",         "",          "Knight",   "Ninja",   "Duck"};

constexpr engine::Color kSelect{0.16f, 0.72f, 0.36f, 1.0f};
constexpr engine::Color kBuy{0.95f, 0.55f, 0.12f, 1.0f};
constexpr engine::Color kTile{0.20f, 0.24f, 0.38f, 1.0f};
constexpr engine::Color kFamilyTile{0.36f, 0.26f, 0.52f, 1.0f};

constexpr float kTileWidth = 180;
constexpr float kTileGap = 14;

std::string priceLabel(const Catalogue::Entry& e) {
    if (e.price == 0) return "Free";
    if (e.family != 0) return std::to_string(e.price) + " coins for all four";
    return std::to_string(e.price) + " coins";
}

// A copy of the character template's look alone (no body, collider or movement), standing in
// front of the menus' camera frame.
void addModel(engine::GameObject& parent, const Catalogue::Entry& e) {
    engine::GameObject& view = parent.createChild("player" + std::string(e.code) + "ShopView");
    view.addComponent<MenuViewAnchor>();
    engine::GameObject& model = view.createChild("player" + std::string(e.code) + "ShopModel");
    model.transform().setLocalPosition({0, 1.2f, 24.8f});
    model.transform().setLocalEulerAngles({-90, -70, 0});
    model.transform().setLocalScale(engine::Vec3::one() * 6.5f);
    engine::GameObject* t = characterTemplate(parent.world()->assets(), "player" + std::string(e.code));
    if (!t) return;
    if (auto* r = t->getComponent<engine::MeshRenderer>()) {
        auto& copy = model.addComponent<engine::MeshRenderer>();
        copy.setMesh(r->mesh());
        copy.setSharedMaterial(r->sharedMaterial());
    }
    for (int i = 0; i < t->childCount(); ++i) {
        auto* r = t->child(i).getComponent<engine::MeshRenderer>();
        if (!r) continue;
        auto& copy = model.createChild(t->child(i).name()).addComponent<engine::MeshRenderer>();
        copy.setMesh(r->mesh());
        copy.setSharedMaterial(r->sharedMaterial());
    }
}

engine::GameObject& hidden(engine::GameObject& g) {
    g.setActive(false);
    return g;
}

}  // namespace

void buildCharacterShopScreen(engine::GameObject& canvas) {
    engine::GameObject& holder = ui::fullScreen(canvas, "playerShopHolder");
    // Panels above and below the display only: the model is drawn under the user interface.
    // The title bar covers the start page's best scores, which stay on behind the shops, and
    // leaves the coin count above it in view.
    engine::Image& top = ui::image(holder, "playerShopTitleBar", {0, 640}, {1080, 280}, {0.08f, 0.09f, 0.13f, 1.0f});
    ui::text(top.gameObject(), "playerShopTitle", {0, 0}, {1000, 120}, "Characters", 88);
    ui::image(holder, "playerShopFooter", {0, -700}, {1080, 520}, ui::kPanel);

    const auto& all = Catalogue::entries();
    for (int i = 0; i < Catalogue::kCount; ++i) {
        const Catalogue::Entry& e = all[static_cast<size_t>(i)];
        engine::GameObject& big = hidden(ui::node(holder, Catalogue::widgetName(e, "BigHolder"), {0, 60}, {900, 900}));
        engine::GameObject* modelParent = &big;
        if (e.family != 0) modelParent = &hidden(big.createChild(Catalogue::widgetName(e, "Big")));
        addModel(*modelParent, e);
        if (*kNames[i])
            ui::text(big, "player" + std::string(e.code) + "NameText", {0, -300}, {900, 100}, kNames[i], 72);
        ui::text(big, "player" + std::string(e.code) + "PriceText", {0, -380}, {900, 70}, priceLabel(e), 46);
    }
    hidden(ui::text(holder, "player011NameTag01", {0, -240}, {900, 100}, "Frosty", 72).gameObject());
    hidden(ui::text(holder, "player011NameTag02", {0, -240}, {900, 100}, "Flurry", 72).gameObject());

    for (const Catalogue::Entry& e : all) {
        hidden(
            ui::button(holder, Catalogue::widgetName(e, "SelectButton"), {0, -470}, {420, 120}, kSelect, "Select", 56)
                .gameObject());
        hidden(ui::button(holder, Catalogue::widgetName(e, "SelectedButton"), {0, -470}, {420, 120}, ui::kGrey,
                          "Selected", 56)
                   .gameObject());
        if (e.price > 0)
            hidden(ui::button(holder, Catalogue::widgetName(e, "BuyButton"), {0, -470}, {420, 120}, kBuy,
                              "Buy " + std::to_string(e.price), 56)
                       .gameObject());
    }

    // The scroll list: character 1 at its left end (scroll value 0), character 13 at its right
    // end (1). A family's own tile comes just before its first member.
    engine::GameObject& viewport = ui::node(holder, "playerShopScrollView", {0, -640}, {1020, 190});
    viewport.addComponent<engine::RectMask>();
    int tiles = 0;
    for (const Catalogue::Entry& e : all) tiles += e.secondViewButton ? 2 : 1;
    const float width = tiles * (kTileWidth + kTileGap) + kTileGap;
    engine::GameObject& content = ui::node(viewport, "playerShopScrollContent", {0, 0}, {width, 190}, {0, 0.5f});
    content.getComponent<engine::RectTransform>()->setPivot({0, 0.5f});
    float x = kTileGap + kTileWidth / 2;
    auto tile = [&](const std::string& name, const std::string& label, engine::Color colour) {
        ui::button(content, name, {x, 0}, {kTileWidth, 170}, colour, label, 34, {0, 0.5f});
        x += kTileWidth + kTileGap;
    };
    static constexpr const char* kFamilies[] = {"Robots", "Snowmen", "Fighters"};
    int family = 0;
    for (int i = 0; i < Catalogue::kCount; ++i) {
        const Catalogue::Entry& e = all[static_cast<size_t>(i)];
        if (e.secondViewButton)
            tile(Catalogue::widgetName(e, "ButtonFromScrollView"), kFamilies[family++], kFamilyTile);
        const std::string label = *kNames[i] ? kNames[i] : (e.id == 11001 ? "Frosty" : "Flurry");
        tile(Catalogue::widgetName(e, "ButtonInScrollView"), label, kTile);
    }
    auto& scroll = viewport.addComponent<engine::ScrollRect>();
    scroll.setViewport(viewport.getComponent<engine::RectTransform>());
    scroll.setContent(content.getComponent<engine::RectTransform>());
    scroll.setHorizontal(true);
    scroll.setVertical(false);

    engine::Image& track = ui::image(holder, "playerShopScrollbar", {0, -770}, {1020, 36}, ui::kBarBack);
    engine::Image& handle = ui::image(track.gameObject(), "playerShopScrollbarHandle", {0, 0}, {200, 36}, ui::kGrey);
    auto& bar = track.gameObject().addComponent<engine::Scrollbar>();
    bar.setDirection(engine::UiDirection::LeftToRight);
    bar.setHandleRect(handle.gameObject().getComponent<engine::RectTransform>());
    scroll.setHorizontalScrollbar(&bar);

    ui::button(holder, "backFromPlayerShopButton", {0, -880}, {320, 100}, {0.35f, 0.37f, 0.45f, 1.0f}, "Back", 50);
    holder.setActive(false);
}

}  // namespace scene

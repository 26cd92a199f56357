#pragma once
// The start page and the mode menu: Play (the mode menu, or the intro on the very first Play),
// the more-shops screen, the leaderboards, the news button and the way into the editor's slot
// list. What is shown is the whole menu state; a scene reload puts it back. The widgets are the
// controller's (StartPageRefs, ModeMenuRefs, MoreShopsScreenRefs, EditorSlotListRefs).
#include "controller/MenuLink.h"
#include "platform/core/Behaviour.h"

class GameManager;

class StartPage : public engine::Behaviour<StartPage, MenuLink> {
public:
    static const engine::MethodTable<StartPage>& methods();
    Menu menu() const override { return Menu::StartPage; }

    void PlayButton_isClicked();
    void MoreShopsButton_isClicked();
    void BackFromMoreShopsButton_isClicked();
    void MissionsButton_isClicked();
    void RewardsButton_isClicked();
    void HighscoreButton_isClicked();
    void NewStuffUnlockedOnStartPageButton_isClicked();
    void CharacterEditorButton_isClicked();
    void BackFromEditorHolderButton_isClicked();
    void BackFromPlayMode_isClicked();

private:
    static void ShowModeButtons(GameManager& gm, bool shown);
    static void ShowPaintButtons(GameManager& gm, bool shown);

    bool introMissingLogged_ = false;
};

#pragma once
// The small screens around the start page: the terms, the policy and cross-promotion links, the
// name entry, and the options with the music and sound switches. The widgets are the
// controller's (TermsAndNameRefs, OptionsScreenRefs).
#include "controller/MenuLink.h"
#include "platform/core/Behaviour.h"

class OptionsMenu : public engine::Behaviour<OptionsMenu, MenuLink> {
public:
    static const engine::MethodTable<OptionsMenu>& methods();
    Menu menu() const override { return Menu::Options; }

    void AcceptAGBButton_isClicked();
    void AdmobPolicyButton_isClicked();
    void CorvexPolicyButton_isClicked();
    void MorvanePolicyButton_isClicked();
    void DownloadNewGameOnStartPageButton_isClicked();
    void ChooseNameButton_isClicked();
    void OptionsButton_isClicked();
    void BackFromOptionsButton_isClicked();
    void ChangeNameButton_isClicked();
    void MusicOnOffButton_isClicked();
    void SoundOnOffButton_isClicked();
};

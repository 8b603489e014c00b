#pragma once
// SkinFrame: the skin screen. Two tabs list the catalogue's skins and armors in rows of three;
// pressing a cell dresses the large hero on top in it (a preview: nothing is saved), a cell's
// buy and use buttons change what the player owns and wears. It opens on the skins tab with
// the hero in what he wears.

#include <string_view>

#include "data/ItemID.h"
#include "platform/core/ChildRef.h"
#include "platform/screen/Button.h"
#include "ui/frames/FrameBase.h"
#include "ui/tabs/TabController.h"

class HeroSpineUIBase;
class SkinScrollManager;
class SkinView;

class SkinFrame : public platform::Cloneable<SkinFrame, FrameBase> {
public:
    static constexpr std::string_view TEMPLATE_NAME = "SkinFrame";
    static constexpr int TAB_SKIN = 0;
    static constexpr int TAB_ARMOR = 1;

    platform::ChildRef<Vesko::Engine::UI::TabController> narBarManager{"Panel/Tabs"};
    platform::ChildRef<SkinScrollManager> skinM{"Panel/Tabs/Skins"};
    platform::ChildRef<SkinScrollManager> armorM{"Panel/Tabs/Armors"};
    platform::ChildRef<HeroSpineUIBase> spineUI{"Panel/Preview/Hero"};
    platform::ChildRef<platform::Button> btn_Close{"Band/Close"};
    platform::ChildRef<platform::Button> btn_TabSkin{"Panel/TabBar/Skins"};
    platform::ChildRef<platform::Button> btn_TabArmor{"Panel/TabBar/Armors"};

    static void Register();
    static platform::Object* BuildTemplate();

    // Dresses the preview hero in the cell's item.
    void OnSelect(SkinView* view);
    void SelectTab(int index);
    // The tab shown (TAB_SKIN or TAB_ARMOR).
    int CurrentTab() const { return currentTab; }
    ItemID PreviewSkin() const { return previewSkin; }
    ItemID PreviewArmor() const { return previewArmor; }

    void Awake() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;
    void OnDestroy() override;

private:
    void OnTabChanged(Vesko::Engine::UI::Tab* tab);
    void OnClose();
    void DressPreview();
    void ShowTabLook();

    ItemID previewSkin = ItemID::NONE;
    ItemID previewArmor = ItemID::NONE;
    int currentTab = TAB_SKIN;
    platform::ListenerId tabListener = 0;
};
